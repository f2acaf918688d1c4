/*
 * Passes the game's requests to the advertising service and the service's answers back. Start
 * initializes the service, attaches the two callbacks and asks for the first interstitial after a
 * delay; each one that closes asks for the next. A reward travels apart from its request: ShowAds
 * keeps the action in ACtionT, and the reward callback runs it later.
 */
#include "services/ads/AdsControl.h"

#include "economy/store/NoAdPurchase.h"
#include "engine/outside/AdService.h"
#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(AdsControl, NativeAdClickHandler);

namespace {

constexpr char INTERSTITIALS_SHOWN[] = "countShowInterstitial";
constexpr char REMOVE_ADS[] = "removeads";

constexpr float FIRST_LOAD_DELAY = 4;
constexpr float REWARD_DELAY = 0.2f;

AdService& Service() { return *Outside::Get().ads; }

}  // namespace

void AdsControl::OnEnable() {
    Listen(Device::onPause, [](bool paused) { Service().OnApplicationPause(paused); });
}

void AdsControl::Start() {
    countShowInterstitial = DataManager::GetIntPrefData(INTERSTITIALS_SHOWN);
    idAds = Outside::Get().Configured("adKey");
    Service().Initialize(idAds, {AdUnit::REWARDED_VIDEO, AdUnit::INTERSTITIAL, AdUnit::BANNER});
    // The callbacks stay with the service, so they hold a handle and do nothing once this
    // component is gone.
    Service().onRewarded = [self = Ref(this)](const std::string& placement) {
        if (self) self->RewardedVideoAdRewardedEvent(placement);
    };
    Service().onInterstitialClosed = [self = Ref(this)] {
        if (self) self->InterstitialAdClosedEvent();
    };
    After(FIRST_LOAD_DELAY, [this] { LoadInterstitialads(); });
}

void AdsControl::LoadInterstitialads() {
    if (DataManager::GetIntPrefData(REMOVE_ADS) == 0 && !NoAdPurchase::IsPurchased()) Service().LoadInterstitial();
}

void AdsControl::ShowAdsInter() {
    if (DataManager::GetIntPrefData(REMOVE_ADS) == 1 || NoAdPurchase::IsPurchased()) return;
    if (!Service().IsInterstitialReady()) return LoadInterstitialads();

    Service().ShowInterstitial();
    DataManager::SetIntPrefData(INTERSTITIALS_SHOWN, ++countShowInterstitial);
}

void AdsControl::ShowAds(std::function<void()> action, const std::function<void()>& actionF) {
    // Kept before the video is shown, so that it is in place whenever the service reports the
    // reward.
    ACtionT = std::move(action);
    if (Service().IsRewardedVideoAvailable()) {
        Service().ShowRewardedVideo();
    } else if (actionF) {
        actionF();
    }
}

void AdsControl::RewardedVideoAdRewardedEvent(const std::string&) {
    const auto reward = [this] {
        // Emptied before it runs, so one action pays once, and an action that calls ShowAds itself
        // does not lose the new one.
        if (const std::function<void()> pending = std::exchange(ACtionT, nullptr)) pending();
    };
    // On the real clock, the reward also comes while game time stands still.
    After(REWARD_DELAY, reward, Clock::REAL);
}

bool AdsControl::CheckIsReadlyAds() const { return Service().IsRewardedVideoAvailable(); }

bool AdsControl::CheckInterAds() const { return Service().IsInterstitialReady() || CheckIsReadlyAds(); }

void AdsControl::DestroyBanner() { Service().DestroyBanner(); }
