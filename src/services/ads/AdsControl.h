#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// Stands between the game and the advertising service: keeps an interstitial loaded, and shows rewarded videos.
class AdsControl final : public Component {
public:
    static inline Ref<AdsControl> instance;

    /// Over the game's lifetime.
    int countShowInterstitial = 0;

    void LoadInterstitialads();
    /// Shows an interstitial if one is ready, and otherwise asks for one.
    void ShowAdsInter();
    /// Shows a rewarded video. `action` runs shortly after it has been watched to its end, unless another call comes
    /// first; its caller may be gone by then, so it captures handles. `actionF` runs at once if there is no video.
    void ShowAds(std::function<void()> action, const std::function<void()>& actionF = {});
    /// Whether there is a rewarded video.
    bool CheckIsReadlyAds() const;
    /// Whether there is an advertisement of either kind.
    bool CheckInterAds() const;

    // The game shows no banner.
    void DestroyBanner();
    void LoadBanerRightBottom() {}
    void ShowBanner() {}
    void HideBanner() {}
    void BannerAdLoadedEvent() {}
    void BannerAdLoadFailedEvent() {}
    void BannerAdClickedEvent() {}
    void BannerAdScreenPresentedEvent() {}
    void BannerAdScreenDismissedEvent() {}
    void BannerAdLeftApplicationEvent() {}

protected:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void Start() override;

private:
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void InterstitialAdClosedEvent() { LoadInterstitialads(); }

    /// The reward of the video that was asked for last.
    std::function<void()> ACtionT;
    std::string idAds;
};

/// Takes a tap on an advertisement that is set among the game's own controls, and does nothing with it.
class NativeAdClickHandler final : public Component {};
