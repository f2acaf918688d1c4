/*
 * Works out which restaurant gifts of each region count as taken. The gift tables come in through
 * the field descriptions, and the taken flags are not among those fields. They are rebuilt from
 * map progress plus one stored mark per region, so a gift looked up before that rebuild still
 * reads as not taken.
 */
#include "levels/map/gifts/RestaurantCompleteRewardData.h"

#include "engine/content/Fields.h"
#include "framework/profile/PlayerData.h"
#include "framework/settings/DataManager.h"
#include "levels/map/MapProgress.h"

REGISTER_COMPONENTS(RestaurantCompleteRewardData);

namespace {
std::string LastGiftKey(int regionIndex) { return "LastGiftTaken" + std::to_string(regionIndex); }
}  // namespace

void EachrestaurantRewardData::Describe(Fields& fields) { REQUIRED_FIELDS(items, sprite, quentity, itemText); }

void RestaurantCompleteRewards::Describe(Fields& fields) { REQUIRED_FIELDS(eachrestaurantRewardDatas); }

void RegionRewards::Describe(Fields& fields) { REQUIRED_FIELDS(restaurantCompleteRewards); }

void RestaurantCompleteRewardData::Describe(Fields& fields) { REQUIRED_FIELDS(regionRewards); }

// Both lookups use at(), so an index outside the tables throws instead of reading past the end.
RestaurantCompleteRewards& RestaurantCompleteRewardData::Gift(int regionIndex, int restaurantIndex) {
    return regionRewards.at(regionIndex).restaurantCompleteRewards.at(restaurantIndex);
}

void RestaurantCompleteRewardData::LoadTakenFlags() {
    const int openRegions = MapProgress::OpenRegionCount();
    for (int region = 0; region < std::ssize(regionRewards); ++region) {
        int taken = 0;
        if (region < openRegions) {
            // A later open region proves this one complete; the newest open region needs its
            // stored mark. With cr at 2, gifts 0 and 1 are taken, and completion adds gift 2.
            const bool isComplete = region + 1 < openRegions || DataManager::HasKey(LastGiftKey(region));
            taken = MapProgress::ProgressOf(region).cr + (isComplete ? 1 : 0);
        }
        auto& gifts = regionRewards[region].restaurantCompleteRewards;
        for (int restaurant = 0; restaurant < std::ssize(gifts); ++restaurant) {
            gifts[restaurant].isTaken = restaurant < taken;
        }
    }
}

void RestaurantCompleteRewardData::StoreLastGiftTaken(int regionIndex) {
    DataManager::SetIntPrefData(LastGiftKey(regionIndex), 1);
}
