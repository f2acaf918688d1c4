/*
 * Keeps the working region table and lays the player's progress over it. `LoadRegionData` copies
 * the authored table, restores the shifts won by each level's position in the whole table, and
 * then marks one extra shift in every finished group of an open region. The chosen level is stored
 * in the preferences until that shift has been played. The authoring methods build a table in
 * stages, and each stage fills what the one before it created.
 */
#include "levels/data/RegionDataObject.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/content/Json.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/helpers/Extentions.h"
#include "framework/profile/PlayerManager.h"
#include "framework/settings/DataManager.h"
#include "levels/data/LevelConfig.h"

REGISTER_COMPONENTS(RegionDataObject);

namespace {

constexpr char SHIFT_PART_PREFS[] = "PART_PREF";

/// Holds the level picked for a group's extra shift.
std::string PickKey(int group) { return SHIFT_PART_PREFS + std::to_string(group); }

void Print(const std::string& text) {
    Log::Info("{}", text);
    Extentions::CopyToClipboard(text);
}

}  // namespace

void RegionDataObject::Describe(Fields& fields) {
    REQUIRED_FIELDS(defaultDataAsset, numberOfRegions, levelsPerRegion);
    FIELDS(dataStringDataAsset, regionDataPrefsString);
}

// Sums the sizes of the regions before this one: with sizes 20 and 30, region 1 gives 20 and
// region 2 gives 50. `regionIndex` must not exceed the size of `levelsPerRegion`.
int RegionDataObject::LevelsBefore(int regionIndex) const {
    return std::accumulate(levelsPerRegion.begin(), levelsPerRegion.begin() + regionIndex, 0);
}

// The pointers lead into `regionData`, so they dangle once the table is replaced or its vectors
// are resized.
std::vector<LevelData*> RegionDataObject::AllLevels() {
    std::vector<LevelData*> levels;
    for (Region& region : regionData.regions) {
        for (LevelData& level : region.levelsData) levels.push_back(&level);
    }
    return levels;
}

void RegionDataObject::LoadRegionData() {
    regionData = defaultDataAsset;
    // Levels past the end of the stored list get no value below, so they must already stand at
    // zero.
    ResetSublevelIndexData();
    const std::vector<LevelDataItem>& stored = PlayerManager::instance->playerData.levelData;
    const std::vector<LevelData*> levels = AllLevels();
    // The stored list and the table may differ in length; only the levels that both have are
    // restored.
    for (size_t i = 0; i < std::min(stored.size(), levels.size()); ++i) levels[i]->subLevelIndex = stored[i].p;
    // Has to come last, since it judges the groups by the progress just restored.
    HandleExtraShift();
}

void RegionDataObject::HandleExtraShift() {
    const size_t reached = PlayerManager::instance->playerData.regionInfo->regionProgresses.size();
    const int openRegions = static_cast<int>(std::min(reached, regionData.regions.size()));
    for (int region = 0; region < openRegions; ++region) {
        const std::span<const LevelData> levels = regionData.regions[region].levelsData;
        // Only full groups count: 25 levels give the groups starting at 0 and 10, and the last
        // five get no extra shift.
        for (int first = 0; first + LEVELS_PER_SEGMENT <= std::ssize(levels); first += LEVELS_PER_SEGMENT) {
            const auto segment = levels.subspan(first, LEVELS_PER_SEGMENT);
            if (!std::ranges::all_of(segment, &LevelData::isTicketCollected)) continue;
            // Groups are numbered across the whole table, while the pick is an index within its
            // region. With 40 levels before the region, `first` 10 gives group 5.
            const int group = (LevelsBefore(region) + first) / LEVELS_PER_SEGMENT;
            CheckAndSetExtraShift(group, first + LEVELS_PER_SEGMENT - 1, region);
        }
    }
}

void RegionDataObject::CheckAndSetExtraShift(int partIndex, int lastIndexOfThatPart, int regionIndex) {
    const int first = lastIndexOfThatPart - LEVELS_PER_SEGMENT + 1;
    int pick = DataManager::GetIntPrefData(PickKey(partIndex), -1);
    // A missing pick reads as -1 and so falls below every range; a stored one outside the group is
    // replaced too. A valid pick is kept, so reloading does not move the extra shift to another
    // level.
    if (pick < first || pick > lastIndexOfThatPart) {
        pick = Random::Shared().Range(first, lastIndexOfThatPart + 1);
        DataManager::SetIntPrefData(PickKey(partIndex), pick);
    }
    regionData.regions.at(regionIndex).levelsData.at(pick).isExtraShift = true;
}

void RegionDataObject::OnExtraShiftPlayed(int levelIndex, int regionIndex) {
    regionData.regions.at(regionIndex).levelsData.at(levelIndex).isExtraShift = false;
    // Must arrive at the same group number as `HandleExtraShift`: level 13 after 40 earlier ones
    // gives 53 / 10 = 5. With the key gone, the next `HandleExtraShift` draws a new level for the
    // group.
    DataManager::DeleteKey(PickKey((LevelsBefore(regionIndex) + levelIndex) / LEVELS_PER_SEGMENT));
}

void RegionDataObject::PrintData() const { Print(ToJson(regionData)); }

// Covers the first region only, with the first shifts of all its levels before the second and
// third ones. Configs that are not found are skipped.
void RegionDataObject::PrintLevelConfigData() const {
    std::string lines;
    for (int shift = 0; shift < SHIFTS_PER_LEVEL; ++shift) {
        for (const LevelData& level : regionData.regions.at(0).levelsData) {
            const std::string path = LevelConfig::PathOf(level.subLevelData.at(shift).levelConfigID);
            if (const auto config = Resources::Shipped().Find<LevelConfig>(path)) lines += ToJson(*config) + '\n';
        }
    }
    Print(lines);
}

// The first of four stages, followed by `PreLoadlevelsData`, `PreLoadSubLevels` and
// `LoadLevelConfigs`; it drops whatever the table held.
void RegionDataObject::PreLoadRegions() { regionData.regions.assign(numberOfRegions, {}); }

void RegionDataObject::PreLoadlevelsData() {
    for (size_t i = 0; i < regionData.regions.size(); ++i) {
        regionData.regions[i].levelsData.assign(levelsPerRegion.at(i), {});
    }
}

void RegionDataObject::PreLoadSubLevels() {
    for (LevelData* level : AllLevels()) level->Initialize();
}

// Numbers the shifts through all regions from 1, so with three shifts a level the second level
// gets 4, 5 and 6.
void RegionDataObject::LoadLevelConfigs() {
    int number = 0;
    for (LevelData* level : AllLevels()) {
        for (SubLevelData& shift : level->subLevelData) shift.levelConfigID = std::to_string(++number);
    }
}

void RegionDataObject::ResetSublevelIndexData() {
    for (LevelData* level : AllLevels()) {
        level->subLevelIndex = 0;
        level->isExtraShift = false;
    }
}

void RegionDataObject::SaveRegionData(std::vector<Region> regions) {
    regionData.regions = std::move(regions);
    DataManager::SetStringPrefData(regionDataPrefsString, ToJson(regionData));
}
