/*
 * Forks a child for each task, limits how many run at once, and gathers their results through
 * files in a temporary folder that parent and children share. Start records which process has
 * which task, and AwaitOne turns an ended process back into its task to fill the right slot in
 * ends. Results therefore come in task order, whatever order the children end in.
 */
#include "driver/Processes.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <thread>

#include "platform/files/TemporaryFolder.h"

namespace {

/// Each child leaves its result, or why it has none, in a file named after its task.
class Children {
public:
    explicit Children(size_t count) : ends(count) {}

    void Start(size_t task, const std::function<std::string(size_t)>& work) {
        // Empties the stdio buffers first, or the child would inherit unwritten output and could
        // print it a second time.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
        // _exit leaves without running destructors, so the child does not destroy its copy of the
        // shared folder.
        if (child == 0) _exit(WorkOn(task, work));
        running[child] = task;
    }

    void AwaitOne() {
        int status = 0;
        // wait() takes any child of this process, so one started elsewhere would have no entry in
        // running and make at() throw.
        const pid_t child = wait(&status);
        if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for a process");
        const size_t task = running.at(child);
        running.erase(child);

        std::ifstream file(FileOf(task));
        ProcessEnd& end = ends[task];
        end.succeeded = status == 0;
        end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        end.text.assign(std::istreambuf_iterator<char>(file), {});
        // A death by signal replaces whatever was half written: signal 9 in task 3 gives "task 3
        // died of signal 9".
        if (end.signal != 0) end.text = fmt::format("task {} died of signal {}", task, end.signal);
        if (!end.succeeded && end.text.empty()) end.text = fmt::format("task {} was aborted", task);
    }

    std::map<pid_t, size_t> running;
    std::vector<ProcessEnd> ends;

private:
    int WorkOn(size_t task, const std::function<std::string(size_t)>& work) const {
        std::ofstream file(FileOf(task));
        try {
            return (file << work(task)).flush() ? EXIT_SUCCESS : EXIT_FAILURE;
        } catch (const std::exception& error) {
            file << error.what();
            return EXIT_FAILURE;
        }
    }

    std::filesystem::path FileOf(size_t task) const { return folder.Path() / std::to_string(task); }

    TemporaryFolder folder;
};

}  // namespace

// hardware_concurrency may answer 0 when it cannot tell.
int CoreCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

std::vector<ProcessEnd> TryInProcesses(size_t count, int jobs, const std::function<std::string(size_t)>& work) {
    Children children(count);
    for (size_t task = 0; task < count; ++task) {
        children.Start(task, work);
        // With 2 jobs and 3 tasks, the third starts once one of the first two has ended.
        if (std::ssize(children.running) >= jobs) children.AwaitOne();
    }
    while (!children.running.empty()) children.AwaitOne();
    return std::move(children.ends);
}

std::vector<std::string> RunInProcesses(size_t count, int jobs, const std::function<std::string(size_t)>& work) {
    std::vector<std::string> results;
    for (ProcessEnd& end : TryInProcesses(count, jobs, work)) {
        if (!end.succeeded) throw std::runtime_error(end.text);
        results.push_back(std::move(end.text));
    }
    return results;
}
