/*
 * Fills the popup with the rewards of the current restaurant and grants them when the player
 * accepts. SetDataOnRestaurantComplete must run first, because it fixes the region, the restaurant
 * and the key counts that the later steps use. Accepting grants the gift and closes the popup,
 * then either moves progress to the next restaurant or, with all the region's keys won, stores the
 * last gift as taken.
 */
#include "levels/map/gifts/RestaurantCompletePopup.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/profile/PlayerData.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "levels/map/gifts/RestaurantCompleteRewardData.h"
#include "levels/map/gifts/RestaurantCompleteRewardsManager.h"

REGISTER_COMPONENTS(RestaurantCompletePopup);

void RestaurantCompletePopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(restaurantCompleteRewardData, sprites, labels);
}

void RestaurantCompletePopup::SetDataOnRestaurantComplete() {
    regionIndex = MapProgress::RegionIndex();
    currentRestaurantIndex = MapProgress::Progress().cr;
    const RestaurantCompleteRewards& gift = restaurantCompleteRewardData->Gift(regionIndex, currentRestaurantIndex);
    const size_t totalNumberOfRewards = gift.eachrestaurantRewardDatas.size();
    // With three sprites and two rewards, slot 2 is hidden. More rewards than sprites or labels
    // would throw in the loop below.
    for (size_t slot = 0; slot < sprites.size(); ++slot) sprites[slot]->Object().SetActive(slot < totalNumberOfRewards);
    for (size_t slot = 0; slot < totalNumberOfRewards; ++slot) {
        sprites.at(slot)->sprite = gift.eachrestaurantRewardDatas[slot].sprite;
        labels.at(slot)->text = gift.eachrestaurantRewardDatas[slot].itemText;
    }
    SetKeysData();
}

// Ignores its arguments and reads both counts itself; regionIndex must be set by then.
void RestaurantCompletePopup::SetKeysData(int /*collectedKeys*/, int /*totalKeys*/) {
    requiredKeysForPresentRegion = LevelManager::instance->regionDataObject->levelsPerRegion.at(regionIndex);
    totalCollectedKeysOfPresentRegion = MapProgress::KeysWon();
}

void RestaurantCompletePopup::OnGreatJobClick() {
    if (totalCollectedKeysOfPresentRegion == requiredKeysForPresentRegion) {
        OnGreatJobClickRegionComplete();
    } else {
        _OnGreatJobClick();
    }
}

void RestaurantCompletePopup::_OnGreatJobClick() {
    GrantAndClose();
    // Progress moves on before the map is set up again: after restaurant 2, restaurant 3 is
    // stored.
    LevelManager::instance->SetRegionProgressData(MapProgress::Progress().os + 1, currentRestaurantIndex + 1);
    LevelSelectionView::Current().SetLevelDataOnOpenClick();
}

void RestaurantCompletePopup::OnGreatJobClickRegionComplete() {
    GrantAndClose();
    // Progress stays where it is here, so the taken gift is stored by region instead.
    RestaurantCompleteRewardData::StoreLastGiftTaken(regionIndex);
    // Raised after GrantAndClose has set isTaken, since the gift box reads that flag when it hears
    // the event.
    EventManager::RaiseOnWorldButtonClick();
}

void RestaurantCompletePopup::GrantAndClose() {
    SetDataRestaurantCompleteRewards();
    HideView();
    RestaurantCompleteRewardsManager::Instance->UnloadRestaurantCompletePopup();
}

void RestaurantCompletePopup::SetDataRestaurantCompleteRewards() {
    // A reference and not a copy, so that isTaken lands in the entry that Gift hands out.
    RestaurantCompleteRewards& gift = restaurantCompleteRewardData->Gift(regionIndex, currentRestaurantIndex);
    for (const EachrestaurantRewardData& reward : gift.eachrestaurantRewardDatas) {
        RestaurantCompleteRewardsManager::AddItemToDataManager(reward.items, reward.quentity);
    }
    gift.isTaken = true;
}
