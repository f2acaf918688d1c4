/*
 * Runs the signpost to the next region. A tap shows the missing keys, opens the region's last
 * gift, or moves on if that gift is taken. After opening the gift it waits for the world button
 * event before it switches maps.
 */
#include "levels/map/regions/NewWorld.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "framework/events/EventManager.h"
#include "framework/profile/PlayerData.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "levels/map/gifts/RestaurantCompleteRewardData.h"
#include "levels/map/gifts/RestaurantCompleteRewardsManager.h"
#include "levels/map/locks/KeyPanels.h"

REGISTER_COMPONENTS(NewWorld);

void NewWorld::Describe(Fields& fields) { REQUIRED_FIELDS(nextRegionIndex, myAnimation); }

void NewWorld::OnEnable() {
    Listen(EventManager::onWorldButtonClick, [this] {
        // The event is ignored unless this signpost opened the gift.
        if (awaitsGift) JumpToNewWorld();
    });
}

void NewWorld::SetDataOnWordButton() {
    Object().SetActive(nextRegionIndex < LevelManager::instance->regionDataObject->numberOfRegions);
    // The present region lies one before the next, so nextRegionIndex must be at least 1.
    const Region& region = LevelManager::instance->Regions().at(nextRegionIndex - 1);
    requiredKeysForPresentRegion = static_cast<int>(region.levelsData.size());
    totalCollectedKeysOfPresentRegion = region.GetNoOfTicketsCollected();
    myAnimation->SetEnabled(totalCollectedKeysOfPresentRegion == requiredKeysForPresentRegion);
}

void NewWorld::OnWorldButtonClcik() {
    const int present = nextRegionIndex - 1;
    if (totalCollectedKeysOfPresentRegion != requiredKeysForPresentRegion) {
        WorldButtonPopup& popup = *UIManager::instance->mainUI->worldButtonPopup;
        return popup.WorldPopUp(totalCollectedKeysOfPresentRegion, requiredKeysForPresentRegion, present);
    }
    RestaurantCompleteRewardData& gifts = *LevelSelectionView::Current().restaurantCompleteRewardData;
    // With every key won, cr points at the region's last restaurant, whose gift decides.
    if (gifts.Gift(present, MapProgress::ProgressOf(present).cr).isTaken) return JumpToNewWorld();

    awaitsGift = true;
    RestaurantCompleteRewardsManager::Instance->OpenGift();
}

void NewWorld::JumpToNewWorld() {
    // Cleared first, so a repeated event does not jump again.
    awaitsGift = false;
    SetData();
    MapProgress::SwitchToRegion(nextRegionIndex);
}

void NewWorld::SetData() const {
    // Region 1 needs two records: with one open a record is added, with two nothing changes.
    if (MapProgress::OpenRegionCount() <= nextRegionIndex) LevelManager::instance->AddDataToRegionProgress();
}
