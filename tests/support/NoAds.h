/*
 * Accepts and ignores every order, and answers no to both questions of readiness, so a caller that
 * asks first never gets as far as showing anything.
 */
#pragma once

#include "engine/outside/AdService.h"

/// An advertisement service that never has anything to show.
struct NoAds final : AdService {
    void Initialize(const std::string&, const std::vector<AdUnit>&) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override {}
    void DestroyBanner() override {}
    void OnApplicationPause(bool) override {}
};
