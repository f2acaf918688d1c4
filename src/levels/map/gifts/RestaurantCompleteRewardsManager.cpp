/*
 * Creates the gift box screen from its shipped template, fills it for the current restaurant and
 * destroys it again. The screen's reference is held here and in the main UI, and rewards are
 * credited through the daily task manager.
 */
#include "levels/map/gifts/RestaurantCompleteRewardsManager.h"

#include "economy/tasks/DailyTaskManager.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Templates.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/map/gifts/GiftBoxView.h"
#include "levels/map/gifts/RestaurantCompletePopup.h"

REGISTER_COMPONENTS(RestaurantCompleteRewardsManager);

void RestaurantCompleteRewardsManager::Describe(Fields& fields) { REQUIRED_FIELDS(parentTransform); }

void RestaurantCompleteRewardsManager::OpenGift() {
    // A second call while the screen stands does nothing, so two boxes never stack.
    if (giftBoxView) return;
    LoadRestaurantCompletePopup();
    // The popup is reached through the new screen, so loading has to come first.
    giftBoxView->restaurantCompletePopup->SetDataOnRestaurantComplete();
}

void RestaurantCompleteRewardsManager::LoadRestaurantCompletePopup() {
    const auto screen = Resources::Shipped().Load<GiftBoxView>("RestaurantCompletePopup/Panel - Gift Box");
    giftBoxView = Instantiate(screen, parentTransform);
    UIManager::instance->mainUI->giftBoxView = giftBoxView;
}

void RestaurantCompleteRewardsManager::UnloadRestaurantCompletePopup() {
    if (giftBoxView) giftBoxView->Object().DestroyNow();
}

void RestaurantCompleteRewardsManager::AddItemToDataManager(Items item, int quentity) {
    DailyTaskManager::AddItemToDataManager(item, quentity);
}
