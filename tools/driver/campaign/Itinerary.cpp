#include "driver/campaign/Itinerary.h"

#include <algorithm>

#include "framework/profile/PlayerData.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "levels/map/gifts/RestaurantCompleteRewardData.h"
#include "levels/restaurants/RestaurantConfig.h"

namespace {
constexpr int LOSSES_BEFORE_SAVING_UP = 2;
}

std::optional<int> Itinerary::NextLevel() const {
    const LevelManager& levels = *LevelManager::instance;
    const int last = std::min(MapProgress::OpenLevelCount(), lastLevel - levels.GetLevelNumberToAdd());
    for (int level = 1; level <= last; ++level) {
        if (levels.IsTicketCollected(level - 1)) continue;
        if (lossesInARow < LOSSES_BEFORE_SAVING_UP) return level;
        const int firstOfRestaurant = MapProgress::Restaurants().LevelsBefore(levels.GetRestaurantIndex(level - 1)) + 1;
        return FirstUnfinishedLevel(firstOfRestaurant, level);
    }
    return playsEveryShift ? FirstUnfinishedLevel(1, last) : std::nullopt;
}

std::optional<int> Itinerary::FirstUnfinishedLevel(int from, int to) const {
    for (int level = from; level <= to; ++level) {
        if (LevelManager::instance->GetSubLevelIndex(level - 1) < SHIFTS_PER_LEVEL) return level;
    }
    return std::nullopt;
}

bool Itinerary::IsGateDue() const {
    if (MapProgress::LevelNumber(MapProgress::OpenLevelCount() - 1) > lastLevel) return false;
    RestaurantCompleteRewardData& gifts = *LevelSelectionView::Current().restaurantCompleteRewardData;
    return !gifts.Gift(MapProgress::RegionIndex(), MapProgress::Progress().cr).isTaken;
}
