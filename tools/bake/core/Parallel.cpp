/*
 * Shares indices among threads through an atomic counter and gathers the faults of all jobs under
 * a mutex, to throw them once every thread has finished.
 */
#include "bake/core/Parallel.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "bake/core/BakeError.h"

namespace bake {
namespace {

// Turns exceptions into text, because one that escaped a thread's function would end the program.
std::vector<std::string> FaultsOf(const std::function<void(size_t)>& job, size_t index) {
    try {
        job(index);
        return {};
    } catch (const BakeError& error) {
        return error.Faults();
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::mutex faultsMutex;
    std::vector<std::string> faults;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            const auto found = FaultsOf(job, index);
            const std::lock_guard lock(faultsMutex);
            faults.insert(faults.end(), found.begin(), found.end());
        }
    };

    // The caller is one of the workers: 3 jobs on 8 cores start 2 threads. If the core count is
    // unknown and reported as 0, the caller does everything.
    const size_t workers = std::min<size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::jthread> threads;
    while (threads.size() + 1 < workers) threads.emplace_back(work);
    work();
    // Destroying a jthread joins it, so nobody touches faults any more when they are moved out.
    threads.clear();
    ThrowIfAny(std::move(faults));
}

}  // namespace bake
