#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "driver/Processes.h"
#include "driver/kills/Kills.h"
#include "playtest/Command.h"

namespace {

/// Kills the game during purchases, claims, won shifts and downloads, and prints what the restarts found.
class KillsCommand final : public Command {
public:
    void AddOptions(CLI::App& options) override {
        options.add_option("--kills", kills, "How many in all")->check(CLI::PositiveNumber)->capture_default_str();
        options.add_option("--jobs", jobs, "Games at a time")->check(CLI::PositiveNumber);
    }

    void Run(const DriverOptions& options) override {
        const std::vector<Errand> errands = AllErrands();
        const std::vector<KillTally> tallies = KillDuring(errands, kills, options.seed, jobs);

        size_t faults = 0;
        for (size_t i = 0; i < errands.size(); ++i) {
            fmt::print("{}: {} made, {} not made\n", errands[i].name, tallies[i].made, tallies[i].notMade);
            for (const std::string& fault : tallies[i].faults) fmt::print("{}\n", fault);
            faults += tallies[i].faults.size();
        }
        if (faults > 0) throw DriverError(fmt::format("{} of {} kills did harm", faults, kills));
        fmt::print("{} kills did no harm\n", kills);
    }

private:
    int kills = 200;
    int jobs = CoreCount();
};

}  // namespace

REGISTER_COMMAND(KillsCommand, "kills", "Kills the game at random moments, and checks what a restart finds");
