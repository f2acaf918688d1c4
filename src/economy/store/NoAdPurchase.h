#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "framework/views/BaseView.h"

class Text;

/// The shop's row that sells the end of interstitial advertisements.
class NoAdPurchase final : public BaseView {
public:
    std::string productId;
    /// Shown when the store names no price.
    std::string defaultPrice;
    Ref<Text> buyButtonText;
    Event onPurchased;

    static bool IsPurchased();
    void LoadPriceOfItem();
    void BuyNoAd();
    void OnIapSuccess(const std::string& itemId);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};
