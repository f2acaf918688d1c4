/*
 * Takes the save found at the start as a baseline and holds later saves against it. Look has two
 * paths: a changed text is parsed, checked and, if it passes, becomes the next baseline, while an
 * unchanged one leads to an occasional comparison with the profile that the game holds in memory.
 * A fault found on either path is thrown as a DriverError that quotes both texts.
 */
#include "driver/monkey/ProgressWatch.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/Driver.h"
#include "economy/lives/EnergyManager.h"
#include "engine/content/Json.h"
#include "framework/profile/PlayerManager.h"

namespace {

constexpr char PROFILE[] = "PLAYER_DATA_PREFS";
constexpr char DAMAGED_PROFILE[] = "PLAYER_DATA_PREFS_DAMAGED";
constexpr int FRAMES_BETWEEN_COMPARISONS = 60;

// One overdrawn balance is enough, since the smallest of them decides.
bool HasNegativeBalance(const PlayerData& profile) {
    const ConsumableData& owned = profile.consumableData.value();
    return std::min({owned.pc, owned.sc.at(0), owned.lolipop, owned.dazzlers, owned.extra30Secs, owned.extra3Cust,
                     owned.secondChance, owned.instantCook, owned.priceDoubler, owned.burnProof}) < 0;
}

/// Whether a list has grown shorter, or a count in it smaller.
template <class Item>
bool HasFallen(const std::vector<Item>& before, const std::vector<Item>& after, int Item::*count) {
    // This has to come first, because std::equal reads as many items from the later list as the
    // earlier one holds. Items are paired by position: counts of {2, 1} followed by {2, 1, 0}
    // pass, but followed by {1, 2} they count as a fall, since the first went from 2 to 1.
    if (after.size() < before.size()) return true;
    return !std::equal(before.begin(), before.end(), after.begin(),
                       [&](const Item& earlier, const Item& later) { return earlier.*count <= later.*count; });
}

bool HasLostProgress(const PlayerData& before, const PlayerData& after) {
    const auto& regionsBefore = before.regionInfo.value().regionProgresses;
    const auto& regionsAfter = after.regionInfo.value().regionProgresses;
    return HasFallen(before.levelData, after.levelData, &LevelDataItem::p) ||
           HasFallen(before.upgradesData.entries, after.upgradesData.entries, &std::pair<std::string, int>::second) ||
           HasFallen(regionsBefore, regionsAfter, &RegionProgress::os) ||
           HasFallen(regionsBefore, regionsAfter, &RegionProgress::cr);
}

/// Whether a level was passed, or a segment opened, without a won shift on every level before it.
bool HasSkippedALevel(const PlayerData& profile) {
    // The segment opened last may be unfinished and is left out: with os at 3, two full segments
    // must be in levelData. Only the first region is looked at.
    const int closedSegments = profile.regionInfo.value().regionProgresses.at(0).os - 1;
    return std::ssize(profile.levelData) < closedSegments * RegionProgress::LEVELS_PER_SEGMENT ||
           std::ranges::count(profile.levelData, 0, &LevelDataItem::p) > 0;
}

}  // namespace

std::string Achievements(PlayerData profile) {
    std::erase_if(profile.upgradesData.entries, [](const auto& item) { return item.second == 0; });
    // Upgrades listed in another order thus give the same text. The profile came by value, so the
    // caller's own list keeps its order.
    std::ranges::sort(profile.upgradesData.entries);
    for (RegionProgress& region : profile.regionInfo.value().regionProgresses) region.tp = 0;
    return ToJson(profile);
}

// Parsing reads the member storedText, which works because the class declares it before profile. A
// game without a readable save cannot be watched: value() throws.
ProgressWatch::ProgressWatch(Driver& game)
    : game(game), storedText(game.StoredText(PROFILE).value()), profile(FromJson<PlayerData>(storedText).value()) {}

void ProgressWatch::Look() {
    const int lives = EnergyManager::EnergyAmount();
    if (lives < 0 || lives > EnergyManager::Instance->energyData->maxEnergyAmount) {
        throw DriverError(fmt::format("the player has {} lives", lives));
    }

    const std::string text = game.StoredText(PROFILE).value_or("");
    if (text == storedText) return LookForUnsavedChanges();
    const auto fail = [&](std::string_view fault) {
        throw DriverError(fmt::format("{}\n  before: {}\n  after:  {}", fault, storedText, text));
    };
    const std::optional<PlayerData> next = FromJson<PlayerData>(text);
    // The parse result is tested first, since the checks below dereference it.
    if (!next || game.Stored().Get(DAMAGED_PROFILE)) fail("the saved game is damaged");
    if (HasNegativeBalance(*next)) fail("a balance is negative");
    if (HasLostProgress(profile, *next)) fail("progress was lost");
    if (HasSkippedALevel(*next)) fail("a level was skipped");
    // Both move on together, and only after every check, because fail quotes storedText as the
    // state before. Each save is so measured against the last accepted one.
    storedText = text;
    profile = *next;
}

void ProgressWatch::LookForUnsavedChanges() const {
    // The first frame is the one that loads the profile.
    if (Time::Frame() % FRAMES_BETWEEN_COMPARISONS != 1) return;
    // Runs on frames 1, 61, 121 and so on. Both sides go through Achievements, so differences that
    // it removes do not count as unsaved.
    const std::string played = Achievements(PlayerManager::instance->playerData);
    if (played == Achievements(profile) && !game.Stored().Get(DAMAGED_PROFILE)) return;
    throw DriverError(fmt::format("the game differs from its save\n  saved:  {}\n  played: {}", storedText, played));
}
