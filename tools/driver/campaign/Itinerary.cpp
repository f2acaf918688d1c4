/*
 * Reads the route off the player's progress each time it is asked and stores none of it. The
 * campaign asks for a level first, then the gate, then the next region.
 */
#include "driver/campaign/Itinerary.h"

#include <algorithm>

#include "framework/profile/PlayerData.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "levels/map/gifts/RestaurantCompleteRewardData.h"

std::optional<int> Itinerary::NextLevel() const {
    const LevelManager& levels = *LevelManager::instance;
    // Turns the goal into this region's count: a goal of 280 with 200 levels in earlier regions
    // leaves 80. A goal before this region gives 0 or less, and neither loop runs.
    const int last = std::min(MapProgress::OpenLevelCount(), lastLevel - levels.GetLevelNumberToAdd());
    for (int level = 1; level <= last; ++level) {
        if (!levels.IsTicketCollected(level - 1)) return level;
    }
    for (int level = 1; playsEveryShift && level <= last; ++level) {
        if (levels.GetSubLevelIndex(level - 1) < SHIFTS_PER_LEVEL) return level;
    }
    return std::nullopt;
}

bool Itinerary::IsGateDue() const {
    // With 30 levels open and a goal of 20, the gate lies beyond the goal; with a goal of 30 it is
    // still due.
    if (MapProgress::LevelNumber(MapProgress::OpenLevelCount() - 1) > lastLevel) return false;
    RestaurantCompleteRewardData& gifts = *LevelSelectionView::Current().restaurantCompleteRewardData;
    return !gifts.Gift(MapProgress::RegionIndex(), MapProgress::Progress().cr).isTaken;
}

bool Itinerary::IsNextRegionDue() const {
    const int regionLevels = static_cast<int>(LevelManager::instance->CurrentRegion().levelsData.size());
    return MapProgress::LevelNumber(regionLevels - 1) < lastLevel;
}
