/*
 * Narrows the list of errands by name, hands what is left to KillDuring together with the number
 * of kills, and prints one tally for each errand. AddOptions binds the fields that Run reads, so
 * the command line has to be parsed between the two calls.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "driver/Processes.h"
#include "driver/kills/Kills.h"
#include "playtest/Command.h"

namespace {

/// Kills the game during purchases, claims, won shifts, region switches, downloads and saves in the level editor, and
/// prints what the restarts found.
class KillsCommand final : public Command {
public:
    void AddOptions(CLI::App& options) override {
        Bound(options.add_option("--kills", kills, "How many in all"), 1)->capture_default_str();
        Bound(options.add_option("--jobs", jobs, "Games at a time"), 1);
        options.add_option("--errands", only, "Only the errands whose names contain this text");
    }

    void Run(const DriverOptions& options) override {
        std::vector<Errand> errands = AllErrands();
        // An empty text is found at the start of each name, so without --errands nothing is
        // dropped. The search minds upper and lower case.
        std::erase_if(errands, [&](const Errand& errand) { return errand.name.find(only) == std::string::npos; });
        if (errands.empty()) throw DriverError("no errand is named so");
        const std::vector<KillTally> tallies = KillDuring(errands, kills, options.seed, jobs);

        size_t faults = 0;
        // Errands and tallies are paired by position, so the list must keep its order and length
        // after KillDuring has run.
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
    std::string only;
};

}  // namespace

REGISTER_COMMAND(KillsCommand, "kills", "Kills the game at random moments, and checks what a restart finds");
