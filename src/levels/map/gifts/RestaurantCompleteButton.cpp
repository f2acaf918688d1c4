/*
 * Shows a restaurant's gift box as wrapped or empty and decides what a tap on it does.
 * SetGiftBoxData stores the region and restaurant by which the gift is looked up later, so it must
 * run before a tap or a redraw.
 */
#include "levels/map/gifts/RestaurantCompleteButton.h"

#include "engine/content/Fields.h"
#include "framework/events/EventManager.h"
#include "levels/LevelManager.h"
#include "levels/map/MapProgress.h"
#include "levels/map/gifts/RestaurantCompleteRewardData.h"
#include "levels/map/gifts/RestaurantCompleteRewardsManager.h"
#include "levels/map/locks/KeyPanels.h"
#include "levels/map/locks/LockButtonPopUp.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(RestaurantCompleteButton);

void RestaurantCompleteButton::Describe(Fields& fields) {
    KeyGate::Describe(fields);
    REQUIRED_FIELDS(restaurantCompleteRewardData, wrappedBox, emptyBox);
}

void RestaurantCompleteButton::OnEnable() {
    // The completion popup raises this event after a region's last gift is granted, which turns
    // the box to its empty look without new data.
    Listen(EventManager::onWorldButtonClick, [this] { ShowBox(); });
}

void RestaurantCompleteButton::SetGiftBoxData(int restaurantIndex, int collectedKeys) {
    regionIndex = MapProgress::RegionIndex();
    currentRestaurantIndex = restaurantIndex;
    SetKeys(collectedKeys);
    ShowBox();
}

bool RestaurantCompleteButton::IsTaken() const {
    return restaurantCompleteRewardData->Gift(regionIndex, currentRestaurantIndex).isTaken;
}

void RestaurantCompleteButton::ShowBox() {
    wrappedBox->SetActive(!IsTaken());
    emptyBox->SetActive(IsTaken());
}

void RestaurantCompleteButton::OnGiftBoxClick() {
    const Region& region = LevelManager::instance->CurrentRegion();
    const int keys = region.GetNoOfTicketCollectedInRestaurant(currentRestaurantIndex, regionIndex);
    // Keys are counted again at the tap. With 10 levels, 9 keys open the find panel and 10 open
    // the gift; once that is taken, a tap does nothing.
    if (keys != MapProgress::Restaurants().levelsPerRestaurant.at(currentRestaurantIndex)) {
        LockButtonPopUp::Current().findPanel->SetData(keyCollectedInSegment, levelFactor, KeyPanel::GIFT_PICTURE);
    } else if (!IsTaken()) {
        RestaurantCompleteRewardsManager::Instance->OpenGift();
        AdsControl::instance->ShowAdsInter();
    }
}
