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
    const auto& rewards =
        restaurantCompleteRewardData->Gift(regionIndex, currentRestaurantIndex).eachrestaurantRewardDatas;
    for (size_t slot = 0; slot < sprites.size(); ++slot) sprites[slot]->Object().SetActive(slot < rewards.size());
    for (size_t slot = 0; slot < rewards.size(); ++slot) {
        sprites.at(slot)->sprite = rewards[slot].sprite;
        labels.at(slot)->text = rewards[slot].itemText;
    }
}

void RestaurantCompletePopup::OnGreatJobClick() {
    SetDataRestaurantCompleteRewards();
    HideView();
    RestaurantCompleteRewardsManager::Instance->UnloadRestaurantCompletePopup();

    if (LevelManager::instance->CurrentRegion().IsAllTicketsCollected()) {
        RestaurantCompleteRewardData::StoreLastGiftTaken(regionIndex);
        EventManager::RaiseOnWorldButtonClick();
    } else {
        LevelManager::instance->SetRegionProgressData(MapProgress::Progress().os + 1, currentRestaurantIndex + 1);
        LevelSelectionView::Current().SetLevelDataOnOpenClick();
    }
}

void RestaurantCompletePopup::SetDataRestaurantCompleteRewards() {
    RestaurantCompleteRewards& gift = restaurantCompleteRewardData->Gift(regionIndex, currentRestaurantIndex);
    for (const EachrestaurantRewardData& reward : gift.eachrestaurantRewardDatas) {
        RestaurantCompleteRewardsManager::AddItemToDataManager(reward.items, reward.quentity);
    }
    gift.isTaken = true;
}
