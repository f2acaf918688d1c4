/*
 * Takes a tap on a restaurant to its upgrade scene if it is open, and otherwise to the lock popup.
 * SetRestaurantData comes first, as both ways use the index and the flag that it stores.
 */
#include "levels/map/buttons/UpgradeButton.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/input/TapArea.h"
#include "levels/LevelManager.h"
#include "levels/map/MapProgress.h"
#include "levels/map/locks/LockButtonPopUp.h"

REGISTER_COMPONENTS(UpgradeButton);

void UpgradeButton::Describe(Fields& fields) {
    REQUIRED_FIELDS(upgradeButtonoxCollider2D, upgradeButtonSprite);
    FIELDS(pathPoint);
}

void UpgradeButton::SetRestaurantData(int index, bool isOpned) {
    restaurantIndex = index;
    isOpenedRestaurant = isOpned;
    upgradeButtonSprite->SetActive(isOpned);
    // A closed restaurant answers too: it tells what it waits for.
    upgradeButtonoxCollider2D->SetEnabled(true);
}

void UpgradeButton::OnUpGradeClick() {
    Log::Info("Clicked");
    // Returns before the scroll point is set, so a tap on a closed restaurant leaves the stored
    // one alone.
    if (!isOpenedRestaurant) return LockButtonPopUp::Current().SetRestaurantKeyData(restaurantIndex);
    LevelManager::instance->LoadUpgradeSceneWithRestaurantIndex(restaurantIndex, MapProgress::RegionIndex());
    LevelManager::instance->SetTargetPoint(pathPoint);
}
