#pragma once

#include <optional>

#include "engine/outside/AdService.h"
#include "engine/scene/Ref.h"

class HouseAdCard;

/// The advertising service that needs no account and no network: it shows cards of our own.
class HouseAds final : public AdService {
public:
    /// Real seconds that an interstitial takes to load. A rewarded video starts them anew.
    static constexpr double LOADING_TIME = 180;

    void Initialize(const std::string&, const std::vector<AdUnit>&) override { isInitialized = true; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

    /// There is no banner, and a card stands still with the game.
    void DestroyBanner() override {}
    void OnApplicationPause(bool) override {}

private:
    void ShowCard(bool isRewarded, std::function<void(bool wasWatched)> onClosed);

    Ref<HouseAdCard> card;
    std::optional<double> interstitialReadyAt;
    int cardsShown = 0;
    bool isInitialized = false;
};
