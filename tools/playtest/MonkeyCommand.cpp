/*
 * Splits the wanted frames into outings, plays them in child processes and adds up their reports
 * in the parent. A child shares no memory with the parent, so its report travels back as JSON
 * text, and a failure comes back as a message in the same place. Failed outings are printed with a
 * command line that repeats them, and make the whole run fail at the end.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <set>

#include "driver/Processes.h"
#include "driver/monkey/Outing.h"
#include "playtest/Command.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// A child process ends without the sanitizer's own look for leaks.
void LookForLeaks() {
#ifdef __SANITIZE_ADDRESS__
    // The recoverable check returns its finding instead of ending the process, so a leak can be
    // reported as this outing's failure.
    if (__lsan_do_recoverable_leak_check() != 0) throw DriverError("memory has leaked");
#endif
}

/// Sends the monkey on outings, each in a process of its own and with the next seed.
class MonkeyCommand final : public Command {
public:
    void AddOptions(CLI::App& options) override {
        Bound(options.add_option("--frames", frames, "At least so many in all"), 1)->required();
        Bound(options.add_option("--jobs", jobs, "Outings at a time"), 1);
    }

    void Run(const DriverOptions& options) override {
        if (!options.dataFolder.empty())
            throw DriverError("the monkey brings its own saved games: leave out --data-dir");
        // Rounds up, so the total is never below the request. If an outing had 1000 frames, 2500
        // would give (2500 + 999) / 1000 = 3 full outings.
        const long outings = (frames + FRAMES_PER_OUTING - 1) / FRAMES_PER_OUTING;
        const std::vector<ProcessEnd> ends = TryInProcesses(outings, jobs, [&](size_t outing) {
            // The options are shared by all outings, so the seed is changed in a copy. With seed
            // 7, the first three outings play with 7, 8 and 9.
            DriverOptions own = options;
            own.seed += outing;
            const std::string report = ToJson(GoOnOuting(own, std::min(frames, FRAMES_PER_OUTING)));
            LookForLeaks();
            return report;
        });

        int failures = 0;
        for (size_t outing = 0; outing < ends.size(); ++outing) {
            if (ends[outing].succeeded) {
                Count(FromJson<OutingReport>(ends[outing].text).value());
                continue;
            }
            ++failures;
            // The seed printed is the one this outing had, so that a run of a single outing starts
            // with it.
            fmt::print("{}\n  to repeat: playtest monkey --frames {} --seed {} --window {}x{} --verbose\n",
                       ends[outing].text, FRAMES_PER_OUTING, options.seed + outing, options.window.x, options.window.y);
        }
        // Comes before the throw, so that the outings that went well are still summed up when
        // others failed.
        PrintTotal();
        if (failures > 0) throw DriverError(fmt::format("{} of {} outings failed", failures, outings));
    }

private:
    void Count(const OutingReport& report) {
        total.frames += report.frames;
        total.launches += report.launches;
        total.waysBack += report.waysBack;
        total.shiftsWon += report.shiftsWon;
        total.gatesOpened += report.gatesOpened;
        total.regionSwitches += report.regionSwitches;
        // A set, unlike the sums above, counts a tutorial once even if several outings met it.
        tutorials.insert(report.tutorials.begin(), report.tutorials.end());
    }

    void PrintTotal() const {
        fmt::print(
            "{} frames, {} launches, {} ways back to a level, {} shifts won, {} gates opened, {} region switches, {} "
            "tutorials met\n",
            total.frames, total.launches, total.waysBack, total.shiftsWon, total.gatesOpened, total.regionSwitches,
            tutorials.size());
    }

    long frames = 0;
    int jobs = CoreCount();
    OutingReport total;
    std::set<std::string> tutorials;
};

}  // namespace

REGISTER_COMMAND(MonkeyCommand, "monkey", "Plays at random, and looks for errors, lost progress and dead ends");
