/*
 * Turns level counts into region progress and pulls a profile back within the game's tables.
 * Everything rests on the level counts per restaurant: their sum is a region's length, and tens of
 * that sum are its segments. Both builders of region progress go through RegionInfoAt, and the
 * repair of a profile takes the same path to rebuild missing regions before it clamps the recorded
 * ones. The tables must hold at least one region, as region 0 is looked up even for a profile
 * without levels.
 */
#include "framework/profile/ProfileRules.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace {

constexpr int SEGMENT = RegionProgress::LEVELS_PER_SEGMENT;

/// Both of these tell whether they had to change anything.
bool Clamp(int& value, int low, int high) {
    const int before = value;
    value = std::clamp(value, low, high);
    return value != before;
}

template <class T>
bool Shorten(std::vector<T>& list, int size) {
    if (std::ssize(list) <= size) return false;
    list.resize(size);
    return true;
}

}  // namespace

ProfileRules::ProfileRules(std::vector<std::vector<int>> levelsPerRestaurant, std::vector<int> keyShifts)
    : levelsPerRestaurant(std::move(levelsPerRestaurant)), keyShifts(std::move(keyShifts)) {}

int ProfileRules::TotalLevels() const {
    int total = 0;
    for (int region = 0; region < RegionCount(); ++region) total += LevelCount(region);
    return total;
}

RegionInfo ProfileRules::RegionInfoFromLevels(int levelCount) const {
    // The place of the last level with a won shift.
    return RegionInfoAt(std::max(levelCount - 1, 0), 0);
}

RegionInfo ProfileRules::RegionInfoAfterWinning(int levelsWon) const {
    // The segment and the restaurant are those of the level to be played next.
    return RegionInfoAt(levelsWon, 1);
}

// With regions of {10, 10} and {20} levels, 20 levels won leave index 0 in region 1: region 0 is
// entered as finished with os 2 and cr 1, and region 1 starts with os 1 and cr 0.
RegionInfo ProfileRules::RegionInfoAt(int levelIndex, int restaurantLead) const {
    RegionInfo info;
    int& region = info.regionIndex;
    // The last region is never left, so an index past every level stays there, and the minimum
    // below caps its segments.
    for (; region + 1 < RegionCount() && levelIndex >= LevelCount(region); ++region) {
        info.regionProgresses.push_back({.os = SegmentCount(region), .cr = LastRestaurant(region)});
        levelIndex -= LevelCount(region);
    }
    const int segments = std::min(levelIndex / SEGMENT + 1, SegmentCount(region));
    info.regionProgresses.push_back({.os = segments, .cr = RestaurantReaching(region, levelIndex + restaurantLead)});
    return info;
}

// The profile must already hold its consumable data, which is read here without a test.
bool ProfileRules::BringInside(PlayerData& profile) const {
    bool changed = Shorten(profile.levelData, TotalLevels());
    std::vector<LevelDataItem>& levels = profile.levelData;
    std::vector<int> most(levels.size());
    // The limits can be taken from raw counts, because MostShiftsWon clamps each one as it reads
    // it.
    for (int level = 0; level < std::ssize(levels); ++level) most[level] = MostShiftsWon(levels, level);
    for (int level = 0; level < std::ssize(levels); ++level) changed |= Clamp(levels[level].p, 0, most[level]);
    for (auto& [id, level] : profile.upgradesData) changed |= Clamp(level, 0, MAX_UPGRADE_LEVEL);
    if (profile.consumableData->sc.empty()) {
        profile.consumableData->sc = {0};
        changed = true;
    }
    if (!profile.regionInfo) return changed;
    // Every region that holds a won level has been reached; those that the record lacks are rebuilt.
    const RegionInfo reached = RegionInfoFromLevels(static_cast<int>(profile.levelData.size()));
    std::vector<RegionProgress>& progresses = profile.regionInfo->regionProgresses;
    if (progresses.empty()) profile.regionInfo->regionIndex = reached.regionIndex;
    if (progresses.size() < reached.regionProgresses.size()) {
        // Only the missing tail is added, so progress already recorded for earlier regions is
        // kept.
        progresses.insert(progresses.end(), reached.regionProgresses.begin() + std::ssize(progresses),
                          reached.regionProgresses.end());
        changed = true;
    }
    // The call stands first so that it runs even when something has changed already.
    return BringInside(*profile.regionInfo) || changed;
}

bool ProfileRules::BringCountsInside(ConsumableData& owned, int firstStorage) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The storage is settled apart from the counts below, which fall back to 0 instead.
    bool changed = owned.lolipopStorage < 0;
    if (changed) owned.lolipopStorage = firstStorage;
    for (int* count : {&owned.pc, &owned.lolipop, &owned.dazzlers, &owned.extra30Secs, &owned.extra3Cust,
                       &owned.secondChance, &owned.instantCook, &owned.priceDoubler, &owned.burnProof}) {
        changed |= Clamp(*count, 0, MOST);
    }
    if (!owned.sc.empty()) changed |= Clamp(owned.sc.front(), 0, MOST);
    return changed;
}

bool ProfileRules::BringInside(RegionInfo& info) const {
    bool changed = Shorten(info.regionProgresses, RegionCount());
    const int reached = static_cast<int>(info.regionProgresses.size());
    // Needs at least one progress entry, which the caller has filled in by now.
    changed |= Clamp(info.regionIndex, 0, reached - 1);
    for (int region = 0; region < reached; ++region) {
        changed |= Clamp(info.regionProgresses[region].os, 1, SegmentCount(region));
        changed |= Clamp(info.regionProgresses[region].cr, 0, LastRestaurant(region));
    }
    return changed;
}

int ProfileRules::MostShiftsWon(const std::vector<LevelDataItem>& levels, int level) const {
    // Every region holds whole groups of ten, so a level's group follows from its place through all regions.
    const int first = level / SEGMENT * SEGMENT;
    // A group that is not listed to its end cannot have all its keys: with 25 levels listed, level
    // 22 belongs to 20 to 29 and is held to three shifts.
    if (first + SEGMENT > std::ssize(levels)) return SHIFTS_PER_LEVEL;
    for (int other = first; other < first + SEGMENT; ++other) {
        const int keyShift = other < std::ssize(keyShifts) ? keyShifts[other] : SHIFTS_PER_LEVEL - 1;
        // Key shifts count from 0, so a key on shift 1 takes two won shifts. One level without its
        // key holds the whole group to three.
        if (std::clamp(levels[other].p, 0, SHIFTS_PER_LEVEL) <= keyShift) return SHIFTS_PER_LEVEL;
    }
    return std::numeric_limits<int>::max();
}

int ProfileRules::RegionCount() const { return static_cast<int>(levelsPerRestaurant.size()); }

int ProfileRules::LevelCount(int region) const {
    const std::vector<int>& counts = levelsPerRestaurant.at(region);
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Rounds up, so that a remainder would still get a segment of its own.
int ProfileRules::SegmentCount(int region) const { return (LevelCount(region) + SEGMENT - 1) / SEGMENT; }

int ProfileRules::LastRestaurant(int region) const {
    return static_cast<int>(levelsPerRestaurant.at(region).size()) - 1;
}

// The level number counts from 1 within the region. With restaurants of 10, 15 and 20 levels,
// level 12 passes the first sum of 10 and is reached by the second of 25, which gives restaurant
// 1.
int ProfileRules::RestaurantReaching(int region, int levelNo) const {
    int levels = 0;
    for (int restaurant = 0; restaurant < LastRestaurant(region); ++restaurant) {
        levels += levelsPerRestaurant[region][restaurant];
        if (levels >= levelNo) return restaurant;
    }
    return LastRestaurant(region);
}
