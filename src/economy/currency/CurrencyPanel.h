#pragma once

#include "framework/views/BaseView.h"

class IntTextLerp;
class Text;

/// The player's coins and gems, counted up or down whenever they change.
class CurrencyPanel : public BaseView {
public:
    Ref<Text> coinsAmountText;
    Ref<Text> gemsAmountText;
    Ref<IntTextLerp> textLerp;

    void CheckCoins();
    void CheckGems();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void CountTo(Ref<Text> counter, int amount);
};

/// The counters of the upgrade shop.
class ShopCurrencyPanel final : public CurrencyPanel {};

/// The counters of the map, which lead to the in-game shop.
class CurrencyAndLifeHandlerView final : public CurrencyPanel {
public:
    void OnCoin();
    void OnGems();

    void Describe(Fields& fields) override;
};
