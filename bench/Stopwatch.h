#pragma once

#include <chrono>

/// For the benchmarks that time only a part of what they do. It runs from when it is made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
