#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace bake {

/// Runs `job` for 0 to count - 1 on all cores. A job that fails does not stop the others: their faults are thrown
/// together at the end.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

/// The results of `job` for each item, in the items' order.
template <class Item, class Job>
auto ParallelMap(const std::vector<Item>& items, const Job& job) {
    std::vector<std::invoke_result_t<Job, const Item&>> results(items.size());
    ParallelFor(items.size(), [&](size_t index) { results[index] = job(items[index]); });
    return results;
}

}  // namespace bake
