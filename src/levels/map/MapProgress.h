#pragma once

#include "levels/data/RegionData.h"

struct RegionProgress;
struct RestaurantConfigHolder;

/// The player's way through the regions, as the map asks about it.
namespace MapProgress {

int RegionIndex();
int OpenRegionCount();
const RegionProgress& ProgressOf(int regionIndex);

// Of the current region.
const RegionProgress& Progress();
const RestaurantConfigHolder& Restaurants();
int OpenLevelCount();
int KeysWon();
/// The number by which the player knows a level.
int LevelNumber(int levelIndex);

/// Makes an opened region the current one, and loads its map.
void SwitchToRegion(int regionIndex);

}  // namespace MapProgress
