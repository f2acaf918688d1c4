/*
 * Plays the chosen shifts over a number of seeds and holds the results against rules of
 * difficulty, one restaurant at a time. Every restaurant has to be winnable for the steady player
 * and keep its shifts within a range of lengths. The first of the game must also suit the novice
 * up to each key, while the late shifts of the others must beat the novice, and the steady player
 * without upgrades, often enough. Report prints each rule and counts the broken ones, and Run
 * fails at the end if there are any.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "levels/data/RegionData.h"
#include "playtest/Command.h"
#include "playtest/ShiftChoice.h"

namespace {

constexpr int STEADY_WINS_OF_TEN = 9;
constexpr int NOVICE_WINS_OF_TEN = 8;
constexpr float SHORTEST_SECONDS = 60;
constexpr float LONGEST_SECONDS = 150;

/// A trial with its results.
struct Played {
    Trial trial;
    Tally tally;
};

/// The names of the shifts that meet a condition.
template <class Condition>
std::vector<std::string> Those(const std::vector<Played>& shifts, const Condition& condition) {
    std::vector<std::string> names;
    for (const auto& [trial, tally] : shifts) {
        if (condition(tally))
            names.push_back(fmt::format("{}-{}", trial.venue->OverallLevel(trial.level), trial.shift));
    }
    return names;
}

std::string WinsOf(const std::vector<Played>& shifts) {
    int wins = 0, plays = 0;
    for (const Played& shift : shifts) {
        wins += shift.tally.Wins();
        plays += shift.tally.Seeds();
    }
    return fmt::format("{} of {} plays won", wins, plays);
}

/// Checks, restaurant by restaurant, that the shifts are neither too hard nor too easy; see docs/levels.md.
class DifficultyCommand final : public Command {
public:
    void AddOptions(CLI::App& options) override { choice.AddTo(options); }

    void Run(const DriverOptions& options) override {
        driverOptions = options;
        const std::vector<Venue> venues = Venue::All();
        const std::vector<Trial> chosen = choice.TrialsOf(venues);
        for (const Venue& venue : venues) {
            std::vector<Trial> trials = chosen;
            // Compares addresses, so the trials must point into this very vector of venues.
            std::erase_if(trials, [&](const Trial& trial) { return trial.venue != &venue; });
            // Check picks the worst and the shortest of its trials, which an empty list does not
            // have.
            if (!trials.empty()) Check(venue, trials);
        }
        // Thrown only after the last restaurant, so that one run shows every broken rule.
        if (brokenRules > 0) throw std::runtime_error(fmt::format("{} of these do not hold", brokenRules));
    }

private:
    void Check(const Venue& venue, const std::vector<Trial>& trials) {
        fmt::print("{}\n", venue.id);
        PrintUpgrades(venue);
        const std::vector<Played> steady = Play(trials);
        CheckFloor("steady wins every shift", steady, STEADY_WINS_OF_TEN);
        CheckLengths(steady);
        venue.IsFirstOfGame() ? CheckFirstKeys(trials) : CheckCeilings(trials);
    }

    static void PrintUpgrades(const Venue& venue) {
        std::vector<int> counts;
        for (int level = venue.firstLevel; level <= venue.lastLevel; ++level) {
            counts.push_back(0);
            for (const auto& [id, upgradeLevel] : AffordedUpgrades(venue, level)) counts.back() += upgradeLevel;
        }
        fmt::print("       upgrades paid for, of {}, level by level: {}\n", 2 * venue.items.size(),
                   fmt::join(counts, " "));
    }

    void CheckFloor(std::string_view rule, const std::vector<Played>& shifts, int winsOfTen) {
        // Multiplied out to stay in whole numbers. For 9 in 10, 18 wins of 20 pass (180 against
        // 180), but 7 of 8 do not (70 against 72).
        const auto tooHard =
            Those(shifts, [=](const Tally& tally) { return tally.Wins() * 10 < winsOfTen * tally.Seeds(); });
        const auto wins = [](const Played& shift) { return shift.tally.Wins(); };
        Report(fmt::format("{} {} times in 10: {}, at worst {} of {}", rule, winsOfTen, WinsOf(shifts),
                           wins(std::ranges::min(shifts, {}, wins)), choice.seeds),
               tooHard);
    }

    void CheckLengths(const std::vector<Played>& shifts) {
        const auto seconds = [](const Played& shift) { return shift.tally.MedianSeconds(); };
        const auto [shortest, longest] = std::ranges::minmax(shifts, {}, seconds);
        const auto isOff = [](const Tally& tally) {
            return tally.MedianSeconds() < SHORTEST_SECONDS || tally.MedianSeconds() > LONGEST_SECONDS;
        };
        Report(fmt::format("shifts last {} to {} s: {:.0f} to {:.0f} s", SHORTEST_SECONDS, LONGEST_SECONDS,
                           seconds(shortest), seconds(longest)),
               Those(shifts, isOff));
    }

    void CheckFirstKeys(std::vector<Trial> trials) {
        // Keeps the shifts up to and including the key's: when shift 2 wins the key, shift 3 is
        // dropped.
        std::erase_if(trials, [](const Trial& trial) { return trial.shift > trial.venue->keyShifts.at(trial.level); });
        for (Trial& trial : trials) {
            trial.player = NOVICE;
            trial.upgrades = AffordedUpgrades(*trial.venue, trial.level, Route::UP_TO_THE_KEY);
        }
        CheckFloor("novice wins every shift up to a key", Play(trials), NOVICE_WINS_OF_TEN);
    }

    void CheckCeilings(std::vector<Trial> trials) {
        std::erase_if(trials, [](const Trial& trial) {
            // Of levels 1 to 10 this keeps 7 to 10, as 3 * (10 - 7) = 9 is below 10 but 3 * (10 -
            // 6) = 12 is not.
            const bool isInLastThird = 3 * (trial.venue->lastLevel - trial.level) < trial.venue->LevelCount();
            return !isInLastThird || trial.shift != SHIFTS_PER_LEVEL;
        });
        if (trials.empty()) return;
        for (Trial& trial : trials) trial.player = NOVICE;
        CheckCeiling("novice", Play(trials));
        // Built anew from four values, so the upgrades that the trial carried are dropped;
        // changing the player alone would keep them.
        for (Trial& trial : trials) trial = {trial.venue, trial.level, trial.shift, STEADY};
        CheckCeiling("steady without upgrades", Play(trials));
    }

    /// A shift counts as lost when most of its plays are.
    void CheckCeiling(std::string_view who, const std::vector<Played>& shifts) {
        // An even split counts as won: of 10 plays, 5 wins are too easy and 4 are a loss.
        auto tooEasy = Those(shifts, [](const Tally& tally) { return 2 * tally.Wins() >= tally.Seeds(); });
        const size_t lost = shifts.size() - tooEasy.size();
        // An empty list tells Report that the rule holds. Of 5 shifts, 3 lost are enough (6
        // against 5), while 2 are not and the other 3 get named. The lost ones are counted first,
        // as clearing the list would spoil the figure.
        if (2 * lost >= shifts.size()) tooEasy.clear();
        Report(fmt::format("{} loses half of the late third shifts: {} of {} lost, {}", who, lost, shifts.size(),
                           WinsOf(shifts)),
               tooEasy);
    }

    void Report(const std::string& figures, const std::vector<std::string>& culprits) {
        fmt::print("  {:4} {}\n", culprits.empty() ? "ok" : "FAIL", figures);
        if (culprits.empty()) return;
        fmt::print("       see {}\n", fmt::join(culprits, " "));
        ++brokenRules;
    }

    std::vector<Played> Play(const std::vector<Trial>& trials) const {
        // The tallies are matched to the trials by position, so PlayAll has to keep their order.
        const std::vector<Tally> tallies = PlayAll(trials, driverOptions, choice.seeds, choice.jobs);
        std::vector<Played> played;
        for (size_t i = 0; i < trials.size(); ++i) played.push_back({trials[i], tallies[i]});
        return played;
    }

    ShiftChoice choice;
    DriverOptions driverOptions;
    int brokenRules = 0;
};

}  // namespace

REGISTER_COMMAND(DifficultyCommand, "difficulty", "Checks that the shifts are neither too hard nor too easy");
