#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Text;

enum class IAPItemType { Coins, Diamonds };

/// One gem pack on sale. The panel that lists it credits it.
class IAPItemPurchace final : public Component {
public:
    /// Every pack is one of gems.
    static constexpr IAPItemType iapItemType = IAPItemType::Diamonds;

    std::string iapItemId;
    int itemQuantity = 0;
    /// Shown when the store names no price.
    float itemPrice = 0;
    Sprite itemSprite;
    Ref<Text> priceButtonText;
    Ref<Text> itemQuantityText;

    void OnIAPBuy();
    void SetItemPrice(const std::string& price);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};
