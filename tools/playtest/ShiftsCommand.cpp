/*
 * Takes the trials from ShiftChoice, adapts them to the player and upgrades asked for, plays them
 * all and only then prints the CSV, header first. Trials and tallies are matched by position.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "playtest/Command.h"
#include "playtest/ShiftChoice.h"

namespace {

/// Has one test player play shifts, and prints a line of CSV for each.
class ShiftsCommand final : public Command {
public:
    void AddOptions(CLI::App& options) override {
        // The empty description keeps the help from listing the names a second time beside the
        // type name.
        options.add_option("--player", playerName, "Who plays")
            ->check(CLI::IsMember({STEADY.name.data(), NOVICE.name.data()}).description(""))
            ->type_name(fmt::format("{}|{}", STEADY.name, NOVICE.name))
            ->capture_default_str();
        choice.AddTo(options);
        options.add_flag("--never-upgraded", isNeverUpgraded, "Leaves out the upgrades that earlier shifts pay for");
    }

    void Run(const DriverOptions& options) override {
        // Must live as long as the trials, which hold pointers into it; Print still follows them.
        const std::vector<Venue> venues = Venue::All();
        std::vector<Trial> trials = choice.TrialsOf(venues);
        for (Trial& trial : trials) {
            // TrialsOf has already put STEADY into each trial, so only the other player needs
            // setting. The upgrades stay as they were worked out for STEADY.
            if (playerName == NOVICE.name) trial.player = NOVICE;
            if (isNeverUpgraded) trial.upgrades.clear();
        }
        const std::vector<Tally> tallies = PlayAll(trials, options, choice.seeds, choice.jobs);

        fmt::print("level,shift,player,seeds,wins,target,median_score\n");
        for (size_t i = 0; i < trials.size(); ++i) Print(trials[i], tallies[i]);
    }

private:
    static void Print(const Trial& trial, const Tally& tally) {
        // The first column counts levels through all regions, while the target is looked up by the
        // venue's own level number. at() throws if the venue has no such shift.
        fmt::print("{},{},{},{},{},{},{}\n", trial.venue->OverallLevel(trial.level), trial.shift, trial.player.name,
                   tally.Seeds(), tally.Wins(), trial.venue->shifts.at({trial.level, trial.shift}).targetValue,
                   tally.MedianScore());
    }

    std::string playerName{STEADY.name};
    ShiftChoice choice;
    bool isNeverUpgraded = false;
};

}  // namespace

REGISTER_COMMAND(ShiftsCommand, "shifts", "Has a test player play shifts, and prints the results as CSV");
