#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// An item's price label, which also shows whether the player can pay.
class ShopItemUpgradeValue final : public Component {
public:
    Ref<Image> upgradeImage;
    Ref<Text> costText;
    Sprite availableUpgradeCostSprite;
    Sprite unavailableUpgradeCostSprite;

    void IsUpgradeCostAvailable(bool isAvailable);
    void SetCostText(const std::string& text);

    void Describe(Fields& fields) override;
};
