/*
 * Decides what a tap on a closed restaurant shows. The keys won are compared with the levels that
 * come before that restaurant: a different count brings up the find panel, an equal one the gift
 * box unless that gift is taken.
 */
#include "levels/map/locks/LockButtonPopUp.h"

#include "engine/content/Fields.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/gifts/RestaurantCompleteRewardData.h"
#include "levels/map/gifts/RestaurantCompleteRewardsManager.h"
#include "levels/map/locks/KeyPanels.h"
#include "levels/restaurants/RestaurantConfig.h"

REGISTER_COMPONENTS(LockButtonPopUp);

void LockButtonPopUp::Describe(Fields& fields) { REQUIRED_FIELDS(openPanel, findPanel); }

LockButtonPopUp& LockButtonPopUp::Current() { return *UIManager::instance->mainUI->lockButtonPopUp; }

void LockButtonPopUp::SetCurrentRegionData(const RegionLayerData& regionLayerData) {
    restaurantImages = regionLayerData.unLockRestaurantImages;
}

void LockButtonPopUp::SetRestaurantKeyData(int index) {
    const int keys = MapProgress::KeysWon();
    const int totalKeysForPerticularrestaurant = MapProgress::Restaurants().LevelsBefore(index);
    if (keys != totalKeysForPerticularrestaurant) {
        // Pictures start with the second restaurant, so restaurant 1 uses picture 0. An index of 0
        // would make at() throw.
        return findPanel->SetDataOnRestaurantClick(keys, totalKeysForPerticularrestaurant,
                                                   restaurantImages.at(index - 1));
    }

    RestaurantCompleteRewardData& gifts = *LevelSelectionView::Current().restaurantCompleteRewardData;
    // The gift belongs to the restaurant just finished: tapping restaurant 2 checks gift 1. If it
    // is taken, the tap shows nothing.
    if (!gifts.Gift(MapProgress::RegionIndex(), index - 1).isTaken) {
        RestaurantCompleteRewardsManager::Instance->OpenGift();
    }
}
