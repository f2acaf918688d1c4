/*
 * Connects the map's buttons and keys to its popups. Awake makes the map reachable through
 * UIManager, whose instance must exist by then, and OnEnable sets up what depends on progress and
 * starts listening for free gems. That reward takes a detour: the button asks for a video, the
 * video raises an event, and the event opens the panel.
 */
#include "framework/roots/MainUI.h"

#include "economy/currency/CurrencyPanel.h"
#include "economy/happiness/DailyHappinessPanel.h"
#include "economy/lives/EnergySystemUIManager.h"
#include "economy/lives/NoLifeAvailablePopUp.h"
#include "economy/lollipops/LolipopUIManager.h"
#include "economy/shop/InGameShopPopUp.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Templates.h"
#include "framework/events/EventManager.h"
#include "framework/popups/ApplicatioQuitPopUp.h"
#include "framework/popups/RewardFeedbackView.h"
#include "framework/popups/RewardParticlesView.h"
#include "framework/popups/SettingView.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/QuitKeys.h"
#include "framework/scenes/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/views/PlainViews.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/ParallaxScrolling.h"
#include "levels/map/locks/KeyPanels.h"
#include "levels/map/locks/LockButtonPopUp.h"
#include "levels/map/popups/LevelPopUpView.h"
#include "levels/map/popups/NoJobAvailablePopUp.h"
#include "play/boosters/BoostManager.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(MainUI);

void MainUI::Describe(Fields& fields) {
    REQUIRED_FIELDS(cam, parentTrantform, settingView, applicationQuitPopup, rewardFeedbackView, rewardParticlesView);
    REQUIRED_FIELDS(levelSelectionView, levelPopUpView, lockButtonPopUp, noJobAvailablePopUp, worldButtonPopup);
    REQUIRED_FIELDS(currencyAndLifeHandlerView, energySystemUIManager, noLifeAvailablePopUp, dailyHappinessPanel);
    REQUIRED_FIELDS(inGameShopPopUpView, freeGemsPopup, lolipopUIManager, Lollipop);
    FIELDS(mainShopView, gemsPosition, giftBoxDestinationTransforms);
    OPERATION(OnSettingView);
    OPERATION(OnInGameShopView);
    OPERATION(OnFreeGemsTapped);
    OPERATION(OnLollipopUpgrade);
    OPERATION(Get100Coins);
    OPERATION(GetTestOutOfCustomer);
}

void MainUI::Awake() { UIManager::instance->mainUI = this; }

// Lollipops show from their level onwards in region 0, and at any level in other regions. With
// lolipopLevel at 5, last level 4 of region 0 hides them, while level 0 of region 1 shows them.
// This is judged only here, so progress made while the map stays enabled does not change it.
void MainUI::OnEnable() {
    LevelManager& levels = *LevelManager::instance;
    const bool hasLollipops =
        levels.GetLastLevelNo() >= BoostManager::instance->lolipopLevel || levels.GetCurrentRegionIndex() != 0;
    Lollipop->SetActive(hasLollipops);
    // InitalUI raises a free gems reward as well, so the panel does not depend on this map's own
    // button.
    Listen(EventManager::onFreeGemsReward, [this] { ShowFreeGemsPanel(); });
}

void MainUI::Update() {
    // Loading screens and tutorials are already ruled out by the key test.
    if (QuitKeyWentDown()) applicationQuitPopup->ShowView();
}

void MainUI::SetMapScrolling(bool on) {
    // A popup that holds the map still may also show where there is no map.
    if (!UIManager::instance) return;
    const Ref<MainUI> map = UIManager::instance->mainUI;
    // Scrolling belongs to the camera's object, so the camera is tested as well as the map.
    if (map && map->cam) map->cam->GetComponent<ParallaxScrolling>()->SetEnabled(on);
}

void MainUI::OnSettingView() {
    SoundManager::Instance->PlayButtonSFX();
    settingView->ShowView();
}

void MainUI::OnInGameShopView() {
    SoundManager::Instance->PlayButtonSFX();
    inGameShopPopUpView->ShowView();
}

void MainUI::OnFreeGemsTapped() {
    SoundManager::Instance->PlayButtonSFX();
    // Through the event, as the map may be gone by the time the reward comes.
    AdsControl::instance->ShowAds([] { EventManager::RaiseOnFreeGemsReward(); }, nullptr);
}

// Each reward makes a new panel. The resource is found by its path, which must change along with
// the asset.
void MainUI::ShowFreeGemsPanel() { Instantiate(Resources::Shipped().Load("UI/Panel - Get Gems"), parentTrantform); }

void MainUI::LoadRateUspopUp() {
    rateUsPopup = Instantiate(Resources::Shipped().Load("RateUsPopup/RateUsPopup"), parentTrantform);
}

void MainUI::Get100Coins() {
    PlayerManager& player = *PlayerManager::instance;
    // The setter takes the new total and not the difference, so 250 coins are passed on as 350.
    player.SetSecondaryCurrency(player.SecondaryCurrency() + 100);
}

void MainUI::GetTestOutOfCustomer() { PlayerManager::instance->SetExtra3Cust(0); }
