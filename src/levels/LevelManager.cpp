/*
 * Leads the player from the map into a level or the upgrade scene and keeps the region's progress
 * in the profile. The loading methods first make sure that the restaurant is at hand, then select
 * it and ask SceneHandler for the scene. LoadLevel also records the level in levelIndex,
 * currentLevel and gameResultData, which the completion and logging methods rely on. Level indices
 * count from 0, while the restaurant lookups take level numbers from 1, hence the many index + 1.
 */
#include "levels/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "framework/profile/PlayerManager.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/settings/DataManager.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/LevelConfig.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/boosters/BoostManager.h"

REGISTER_COMPONENTS(LevelManager);

namespace {

// Returns a reference into the player's data, so a setter changes the profile in place and has to
// call SaveProfile afterwards to store it.
RegionInfo& StoredRegions() { return PlayerManager::instance->playerData.regionInfo.value(); }

void SaveProfile() { PlayerManager::instance->SavePlayerData(); }

Ref<LevelConfig> NextConfigOf(const LevelData& level) {
    return Resources::Shipped().Find<LevelConfig>(LevelConfig::PathOf(level.NextShift().levelConfigID));
}

// A value that is already positive is kept, so a stored 3 stays 3 and is not set back to 1.
void MarkOnce(const std::string& key) {
    if (DataManager::GetIntPrefData(key) <= 0) DataManager::SetIntPrefData(key, 1);
}

}  // namespace

void LevelManager::Describe(Fields& fields) { REQUIRED_FIELDS(gameResultData, regionDataObject); }

void LevelManager::Start() {
    // The profile comes first, as the region index and progress that the other methods use are
    // read from it.
    PlayerManager::instance->LoadPlayerData();
    SetDataOnRegionIndex();
}

void LevelManager::SetDataOnRegionIndex() {
    SetCurrentRegionIndex();
    RestaurantManager::instance->SetRegionIndex(currentRegionIndex);
}

// Progress entries are matched to regions by position. at throws for a region that has no entry
// yet, so AddDataToRegionProgress must have added one before.
RegionProgress& LevelManager::CurrentRegionProgress() const {
    return StoredRegions().regionProgresses.at(GetCurrentRegionIndex());
}

int LevelManager::GetCurrentRegionIndex() const { return StoredRegions().regionIndex; }

// Gives the number, from 1, of the first level not yet cleared. With 3 of 10 cleared it is 4; with
// all 10 cleared it stays 10, as 11 would lie past the end. The region must have at least one
// level, because back is read.
int LevelManager::GetLastLevelNo() const {
    const std::vector<LevelData>& levels = CurrentRegion().levelsData;
    const auto firstUnplayed = std::ranges::find_if_not(levels, &LevelData::IsLevelCleared);
    const int cleared = static_cast<int>(firstUnplayed - levels.begin());
    return levels.back().IsLevelCleared() ? cleared : cleared + 1;
}

float LevelManager::GetTargetPoint() const { return CurrentRegionProgress().tp; }

int LevelManager::GetRestaurantIndex(int index) const {
    const RestaurantConfigHolder& holder = RestaurantManager::instance->HolderOf(GetCurrentRegionIndex());
    // Levels beyond the last restaurant's share stay with the last one: with 4 configs the result
    // is at most 3.
    return std::min(holder.RestaurantOfLevel(index + 1), static_cast<int>(holder.configs.size()) - 1);
}

Ref<LevelConfig> LevelManager::GetCurrentLevelData() const { return NextConfigOf(currentLevel); }

Ref<LevelConfig> LevelManager::GetCurrentLevelData(int index) const { return NextConfigOf(Level(index)); }

void LevelManager::SetRegionIndex(int regionIndex) {
    StoredRegions().regionIndex = regionIndex;
    SaveProfile();
}

void LevelManager::SetTargetPoint(float targetPoint) {
    CurrentRegionProgress().tp = targetPoint;
    SaveProfile();
}

void LevelManager::AddDataToRegionProgress() {
    // The new entry belongs to the region whose index equals the old count: with two entries
    // stored, it is the one for region 2.
    StoredRegions().regionProgresses.push_back({.os = 1});
    SaveProfile();
}

void LevelManager::SetRegionProgressData(int openSegment, int currentRestaurant) {
    CurrentRegionProgress().os = openSegment;
    CurrentRegionProgress().cr = currentRestaurant;
    SaveProfile();
}

// Counts a won shift for the level that LoadLevel chose; a lost one changes nothing here.
void LevelManager::OnLevelCompleted(bool isCompleted) {
    if (!isCompleted) return;
    LevelData& level = regionDataObject->regionData.regions.at(GetCurrentRegionIndex()).levelsData.at(levelIndex);
    // The increment comes before the value is passed: an index of 1 becomes 2 in the level data,
    // and the player manager receives 2 as well.
    PlayerManager::instance->OnLevelOver(levelIndex, ++level.subLevelIndex, 0);
}

// More than a query: for a level marked as an extra shift it also reports that shift as played, so
// call it once per shift played.
bool LevelManager::GetIsExtraShift(int index) {
    if (!Level(index).isExtraShift) return false;
    regionDataObject->OnExtraShiftPlayed(index, GetCurrentRegionIndex());
    return true;
}

void LevelManager::ResetResultData() {
    gameResultData->isWon = false;
    gameResultData->isKeyAnimationDone = false;
    // Turns the level number into an index, which the next line then uses to look up the
    // sub-level.
    gameResultData->levelIndex = GetLastLevelNo() - 1;
    gameResultData->subLevelIndex = GetSubLevelIndex(gameResultData->levelIndex);
    gameResultData->regionIndex = 0;
}

void LevelManager::LoadLevel(int index) {
    // Nothing has been changed yet when this returns early, so the callback can simply repeat the
    // whole call. It goes through the static instance and captures only the index, and so does not
    // depend on this object still existing.
    if (!EnsureAtHand(*RestaurantManager::instance->GetRestaurantConfig(index + 1),
                      [index] { LevelManager::instance->LoadLevel(index); })) {
        return;
    }
    levelIndex = index;
    currentLevel = Level(index);
    SelectRestaurantOf(index);
    BoostManager::instance->OnLevelStarted();
    SceneHandler::instance->LoadScene(SceneHandler::RESTAURANT_SCENE);

    gameResultData->levelIndex = index;
    gameResultData->subLevelIndex = currentLevel.subLevelIndex;
    gameResultData->regionIndex = GetCurrentRegionIndex();
    gameResultData->isKeyAnimationDone = false;
    // Must follow the assignments above, since the attempts key is asked of gameResultData.
    HandleNoLoseLevel();
    HandleLevelEntryLog();
}

void LevelManager::SelectRestaurantOf(int index) const {
    RestaurantManager::instance->SetRestaurantConfig(index + 1);
    RestaurantManager::instance->LoadCurrentRestaurantIndex(GetCurrentRegionIndex(), index + 1);
}

void LevelManager::HandleNoLoseLevel() const { MarkOnce(gameResultData->AttemptsKey()); }

void LevelManager::HandleLevelEntryLog() const {
    MarkOnce(fmt::format("Entry Check{}{}{}", GetLevelNumberToAdd(), levelIndex, currentLevel.subLevelIndex));
}

void LevelManager::OnLevelOverPopOut() { SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE); }

// Finds the restaurant through a level, but unlike LoadLevel leaves the chosen level and the
// result data untouched.
void LevelManager::LoadUpgradeScene(int index) {
    if (!EnsureAtHand(*RestaurantManager::instance->GetRestaurantConfig(index + 1),
                      [index] { LevelManager::instance->LoadUpgradeScene(index); })) {
        return;
    }
    SelectRestaurantOf(index);
    SceneHandler::instance->LoadScene(SceneHandler::UPGRADE_SCENE);
}

// Takes the restaurant's own position in the region's list, from 0, so nothing is added to it. A
// position outside the list throws at the lookup, before any selection changes.
void LevelManager::LoadUpgradeSceneWithRestaurantIndex(int restaurantIndex, int regionIndex) {
    if (!EnsureAtHand(*RestaurantManager::instance->HolderOf(regionIndex).configs.at(restaurantIndex),
                      [restaurantIndex, regionIndex] {
                          LevelManager::instance->LoadUpgradeSceneWithRestaurantIndex(restaurantIndex, regionIndex);
                      })) {
        return;
    }
    RestaurantManager::instance->SetRestaurantConfigWithRestaurantIndex(restaurantIndex, regionIndex);
    RestaurantManager::instance->LoadRestaurantWithRestaurantIndex(restaurantIndex);
    SceneHandler::instance->LoadScene(SceneHandler::UPGRADE_SCENE);
}
