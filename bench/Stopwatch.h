#pragma once

#include <time.h>

#include <chrono>

/// For the benchmarks that time only a part of what they do. It runs from when it is made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// The same in the time that this thread has run, for the slowest of many short spans: one in which the system ran
/// other work instead does not count.
class ThreadStopwatch {
public:
    double Seconds() const { return Now() - start; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    double start = Now();
};
