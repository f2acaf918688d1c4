#include "driver/shifts/Trial.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/Checks.h"
#include "driver/PreparedPlayer.h"
#include "driver/Processes.h"
#include "levels/LevelManager.h"

namespace {

/// Lends the shift the document of the game's first, to be overwritten. A level that the player's keys have made the
/// extra shift of its ten would offer its last shift instead, which may have no document yet.
void BorrowDocument(const Trial& trial) {
    std::vector<Region>& regions = LevelManager::instance->regionDataObject->regionData.regions;
    const SubLevelData& first = regions.front().levelsData.front().subLevelData.front();
    LevelData& level = regions.at(trial.venue->region).levelsData.at(trial.level - 1);
    level.subLevelData.at(trial.shift - 1) = first;
    level.isExtraShift = false;
}

template <class Number>
Number MedianOf(std::vector<ShiftResult> results, Number ShiftResult::*figure) {
    std::ranges::sort(results, {}, figure);
    return results.at(results.size() / 2).*figure;
}

}  // namespace

ShiftResult Trial::Play(Driver& game) const {
    PreparedPlayer{.level = venue->OverallLevel(level), .shiftsWon = shift - 1, .upgrades = upgrades}.Launch(game);
    // A level whose segment is all won may be picked for the extra shift, which would play its last shift instead.
    LevelManager::instance->regionDataObject->regionData.regions.at(venue->region)
        .levelsData.at(level - 1)
        .isExtraShift = false;
    if (draft) BorrowDocument(*this);
    PreparedPlayer::StartShift(game, level, [this](LevelConfig& config) {
        if (draft) draft->ApplyTo(config);
    });
    return player.Play(game);
}

std::vector<ShiftResult> Trial::Play(DriverOptions options, int seeds) const {
    options.dataFolder.clear();
    std::vector<ShiftResult> results;
    for (; std::ssize(results) < seeds; ++options.seed) {
        try {
            Driver game(options);
            results.push_back(Play(game));
            ThrowIfErrorWasLogged(game);
        } catch (const std::exception& error) {
            throw DriverError(fmt::format("level {}-{}, {}, seed {}: {}", venue->OverallLevel(level), shift,
                                          player.name, options.seed, error.what()));
        }
    }
    return results;
}

int Tally::Wins() const { return static_cast<int>(std::ranges::count(results, true, &ShiftResult::isWon)); }

int Tally::MedianScore() const { return MedianOf(results, &ShiftResult::score); }

int Tally::WorstScore() const { return std::ranges::min(results, {}, &ShiftResult::score).score; }

float Tally::MedianSeconds() const { return MedianOf(results, &ShiftResult::seconds); }

float Tally::LowestPatience() const {
    return std::ranges::min(results, {}, &ShiftResult::lowestPatience).lowestPatience;
}

bool Tally::BrokeRule() const { return std::ranges::any_of(results, &ShiftResult::brokeRule); }

std::vector<Tally> PlayAll(const std::vector<Trial>& trials, const DriverOptions& options, int seeds, int jobs) {
    std::vector<Tally> tallies;
    for (auto& results : MapInProcesses(trials, jobs, [&](const Trial& trial) { return trial.Play(options, seeds); })) {
        tallies.push_back({std::move(results)});
    }
    return tallies;
}
