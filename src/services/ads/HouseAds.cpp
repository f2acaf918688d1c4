/*
 * Plays the part of an advertising service with local cards, where loading is nothing but a wait
 * on the real clock. Both kinds of advertisement open through ShowCard, and a card that is still
 * open blocks the next.
 */
#include "services/ads/HouseAds.h"

#include "engine/content/Resources.h"
#include "engine/scene/Templates.h"
#include "services/ads/HouseAdCard.h"

void HouseAds::LoadInterstitial() {
    // A repeated request does not start a running wait again.
    if (!isInitialized || interstitialReadyAt) return;
    interstitialReadyAt = Time::RealNow() + LOADING_TIME;
}

bool HouseAds::IsInterstitialReady() const {
    return !card && interstitialReadyAt && Time::RealNow() >= *interstitialReadyAt;
}

void HouseAds::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    // Cleared before the card opens, so that a request made on its closing can start a new wait.
    interstitialReadyAt.reset();
    ShowCard(false, [this](bool) {
        if (onInterstitialClosed) onInterstitialClosed();
    });
}

bool HouseAds::IsRewardedVideoAvailable() const { return isInitialized; }

void HouseAds::ShowRewardedVideo() {
    if (!isInitialized || card) return;
    ShowCard(true, [this](bool wasWatched) {
        if (interstitialReadyAt) interstitialReadyAt = Time::RealNow() + LOADING_TIME;
        if (wasWatched && onRewarded) onRewarded("house");
    });
}

void HouseAds::ShowCard(bool isRewarded, std::function<void(bool)> onClosed) {
    card = Instantiate(Resources::Shipped().Load<HouseAdCard>("Services/House Advertisement"));
    // Both kinds share this count, so the posters rotate across them.
    card->Show(cardsShown++, isRewarded, std::move(onClosed));
}
