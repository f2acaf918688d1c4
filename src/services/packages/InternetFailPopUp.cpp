/*
 * Shows the one offline popup and carries out the player's choice. Opening it stops game time, and
 * both buttons that lead back to the map close it first, so that time runs again before packages
 * are requested and the scene is loaded. How it was opened is kept in a flag, which decides
 * whether Cancel goes back to the map or merely closes it.
 */
#include "services/packages/InternetFailPopUp.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/LoadingView.h"
#include "framework/profile/PlayerData.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "levels/LevelManager.h"
#include "levels/restaurants/RestaurantManager.h"
#include "services/packages/AssetsManager.h"
#include "services/packages/RegionHandler.h"

REGISTER_COMPONENTS(InternetFailPopUp);

void InternetFailPopUp::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(loadingView, startScreenRetry, mapRetry);
    OPERATION(OnRetryClicked);
    OPERATION(OnCancelClicked);
    OPERATION(OnRetryFromMainSceneClicked);
}

void InternetFailPopUp::Show() { ShowOf(false); }

void InternetFailPopUp::ShowAfterTap() { ShowOf(true); }

void InternetFailPopUp::ShowOf(bool afterTap) {
    auto& popup = dynamic_cast<InternetFailPopUp&>(*UIManager::instance->initialUI->internetFailPopUp);
    // The popup is shared, so the flag is set at every opening; otherwise one left from an earlier
    // tap would still steer Cancel.
    popup.isAfterTap = afterTap;
    popup.ShowView();
}

void InternetFailPopUp::ShowView() {
    const bool isStartScreen = Scenes::Current() == SceneHandler::START_SCENE;
    startScreenRetry->SetActive(isStartScreen);
    mapRetry->SetActive(!isStartScreen);
    BaseView::ShowView();
    Time::SetScale(0);
}

void InternetFailPopUp::HideView() {
    // The scale becomes 1, whatever it was before the popup opened.
    Time::SetScale(1);
    BaseView::HideView();
}

void InternetFailPopUp::OnRetryClicked() {
    HideView();
    AssetsManager::instance->FlushQueue();
    // Flushing comes first, so that it cannot touch what this request queues. The 0 makes region 0
    // the one a later Cancel returns to.
    RegionHandler::instance->DownloadRegion(LevelManager::instance->GetCurrentRegionIndex(), 0);
    // The list itself may be what is missing or out of date.
    AssetsManager::instance->RefreshList();
    loadingView->barRoutine.Stop();
    loadingView->HideView();
    SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE);
}

void InternetFailPopUp::OnCancelClicked() {
    HideView();
    if (isAfterTap) return;
    AssetsManager::instance->FlushQueue();
    LevelManager& levels = *LevelManager::instance;
    const int region = RegionHandler::instance->lastRegionIndex;
    // With 0 remembered and region 2 current, the player is moved to region 0 and its packages are
    // requested. If none is remembered, or it is the current one, the region stays.
    if (region != RegionHandler::NO_REGION && region != levels.GetCurrentRegionIndex()) {
        levels.SetRegionIndex(region);
        RegionHandler::instance->RequestCurrentRegion();
    }
    // The progress is read after the switch above, so it belongs to the region returned to.
    RestaurantManager::instance->LoadRestaurantWithRestaurantIndex(levels.CurrentRegionProgress().cr);
    loadingView->StartLoadInAnimation();
    SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE);
    levels.SetDataOnRegionIndex();
}

void InternetFailPopUp::OnRetryFromMainSceneClicked() {
    AssetsManager::instance->TestConnection();
    HideView();
}
