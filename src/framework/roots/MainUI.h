#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ApplicatioQuitPopUp;
class Camera;
class CurrencyAndLifeHandlerView;
class DailyHappinessPanel;
class DailyRewardPanel;
class EnergySystemUIManager;
class GiftBoxView;
class InGameShopPopUp;
class LevelPopUpView;
class LevelSelectionView;
class LockButtonPopUp;
class LolipopUIManager;
class MainShopView;
class NoJobAvailablePopUp;
class NoLifeAvailablePopUp;
class RewardFeedbackView;
class RewardParticlesView;
class SettingView;
class WorldButtonPopup;

/// The root of the map's interface, reached as `UIManager::instance->mainUI` while the map is loaded.
class MainUI final : public Component {
public:
    Ref<LevelSelectionView> levelSelectionView;
    Ref<LevelPopUpView> levelPopUpView;
    Ref<LockButtonPopUp> lockButtonPopUp;
    Ref<NoJobAvailablePopUp> noJobAvailablePopUp;
    Ref<WorldButtonPopup> worldButtonPopup;
    /// The gift box screen, while it shows.
    Ref<GiftBoxView> giftBoxView;
    /// The calendar, while it shows.
    Ref<DailyRewardPanel> dailyRewardPanel;
    Ref<DailyHappinessPanel> dailyHappinessPanel;

    Ref<MainShopView> mainShopView;
    Ref<SettingView> settingView;
    Ref<ApplicatioQuitPopUp> applicationQuitPopup;
    Ref<RewardFeedbackView> rewardFeedbackView;
    Ref<RewardParticlesView> rewardParticlesView;
    Ref<CurrencyAndLifeHandlerView> currencyAndLifeHandlerView;
    Ref<EnergySystemUIManager> energySystemUIManager;
    Ref<NoLifeAvailablePopUp> noLifeAvailablePopUp;
    Ref<InGameShopPopUp> inGameShopPopUpView;
    Ref<LolipopUIManager> lolipopUIManager;

    Ref<Camera> cam;
    /// The parent of popups that are made at run time.
    Ref<SceneObject> parentTrantform;
    Ref<SceneObject> Lollipop;
    /// Where flying gems land.
    Ref<SceneObject> gemsPosition;
    Ref<SceneObject> freeGemsPopup;
    std::vector<Ref<SceneObject>> giftBoxDestinationTransforms;
    Ref<SceneObject> rateUsPopup;

    /// Lets the player drag the map, or not. Without a map it does nothing. A popup uses a `MapHold` instead.
    static void SetMapScrolling(bool on);

    void OnSettingView();
    void OnInGameShopView();
    void OnFreeGemsTapped();
    void OnLollipopUpgrade() {}
    void LoadRateUspopUp();

    // For the developer panel.
    void Get100Coins();
    void GetTestOutOfCustomer();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowFreeGemsPanel();
};
