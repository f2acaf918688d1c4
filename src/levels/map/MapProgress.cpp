/*
 * Answers the map's questions from the player, level and restaurant managers and keeps no state of
 * its own. The queries about the current region go through RegionIndex, so their answers change as
 * soon as SwitchToRegion sets a new index.
 */
#include "levels/map/MapProgress.h"

#include "framework/profile/PlayerManager.h"
#include "framework/scenes/SceneHandler.h"
#include "levels/LevelManager.h"
#include "levels/restaurants/RestaurantManager.h"
#include "services/packages/RegionHandler.h"

namespace MapProgress {

namespace {
const std::vector<RegionProgress>& Progresses() {
    return PlayerManager::instance->playerData.regionInfo->regionProgresses;
}
}  // namespace

int RegionIndex() { return LevelManager::instance->GetCurrentRegionIndex(); }

int OpenRegionCount() { return static_cast<int>(Progresses().size()); }

// The index must be that of an opened region, since at() throws beyond the list: with two regions
// open, only 0 and 1 are valid.
const RegionProgress& ProgressOf(int regionIndex) { return Progresses().at(regionIndex); }

const RegionProgress& Progress() { return ProgressOf(RegionIndex()); }

const RestaurantConfigHolder& Restaurants() { return RestaurantManager::instance->HolderOf(RegionIndex()); }

int OpenLevelCount() { return Progress().os * LEVELS_PER_SEGMENT; }

int KeysWon() { return LevelManager::instance->CurrentRegion().GetNoOfTicketsCollected(); }

int LevelNumber(int levelIndex) { return LevelManager::instance->GetLevelNumberToAdd() + levelIndex + 1; }

void SwitchToRegion(int regionIndex) {
    // Has to run before SetRegionIndex, because RegionIndex() must still give the region being
    // left.
    RegionHandler::instance->DownloadRegion(regionIndex, RegionIndex());
    LevelManager::instance->SetRegionIndex(regionIndex);
    RestaurantManager::instance->LoadRestaurantWithRestaurantIndex(ProgressOf(regionIndex).cr);
    SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE);
    LevelManager::instance->SetDataOnRegionIndex();
}

}  // namespace MapProgress
