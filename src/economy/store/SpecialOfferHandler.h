#pragma once

#include <string>

#include "levels/map/popups/MapPopup.h"

class Button;
class LerpMultipleImages;
class ParticleEffect;
class Text;

/// The popup that sells a bundle of gems, coins and boosters, and closes itself once that is bought.
class SpecialOfferHandler final : public MapPopup {
public:
    std::string offerID;
    /// Shown when the store names no price.
    std::string offerPrice;
    Ref<Text> buyButtonPrice;
    Ref<Button> closeButton;
    Ref<Button> buyButton;
    Ref<ParticleEffect> coinAnimation;
    Ref<ParticleEffect> gemsAnimation;
    Ref<LerpMultipleImages> lerpMultipleImages;

    int noOfGems = 1;
    int noOfCoins = 1;
    int noInstantCookBooster = 1;
    int noPriceDoublerBooster = 1;
    int noBurnProofBooster = 1;
    int noAddMoreCustomerBooster = 1;
    int noAddMoreTimerBooster = 1;
    int noOfSofty = 1;

    void LoadPriceOfItem();
    void OnSpecialOfferBuy();
    /// Credits the bundle.
    void OnSuccesOfferPurchase();
    void OnClose() override;
    void DoDoSpecialItemAnimationLerp();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void OnIapSuccess(const std::string& productId);
    void SetButtonsLive(bool areLive);
};
