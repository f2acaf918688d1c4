#pragma once

#include <functional>
#include <string>
#include <vector>

enum class AdUnit { REWARDED_VIDEO, INTERSTITIAL, BANNER };

/// The service that supplies advertisements. Its events arrive on the main loop.
class AdService {
public:
    virtual ~AdService() = default;

    /// A rewarded video was watched to its end.
    std::function<void(const std::string& placement)> onRewarded;
    std::function<void()> onInterstitialClosed;

    virtual void Initialize(const std::string& applicationKey, const std::vector<AdUnit>& units) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void DestroyBanner() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};
