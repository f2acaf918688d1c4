#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Json.h"

int CoreCount();

/// How a child process ended.
struct ProcessEnd {
    bool succeeded = false;
    /// The signal that it died of, if any.
    int signal = 0;
    /// What its work returned, or else why it failed.
    std::string text;
};

/// Runs `work(0)` to `work(count - 1)`, each in a child process and `jobs` at a time, since a process has room for only
/// one game. None may be running in this one.
std::vector<ProcessEnd> TryInProcesses(size_t count, int jobs, const std::function<std::string(size_t)>& work);

/// The same, but throws, once the others have ended, when a child throws or dies.
std::vector<std::string> RunInProcesses(size_t count, int jobs, const std::function<std::string(size_t)>& work);

/// The same for a list of tasks, and any result that can be written as JSON.
template <class Task, class Work, class Result = std::invoke_result_t<Work, Task>>
std::vector<Result> MapInProcesses(const std::vector<Task>& tasks, int jobs, const Work& work) {
    std::vector<Result> results;
    const auto workOn = [&](size_t index) { return ToJson(work(tasks[index])); };
    for (const std::string& json : RunInProcesses(tasks.size(), jobs, workOn)) {
        results.push_back(FromJson<Result>(json).value());
    }
    return results;
}
