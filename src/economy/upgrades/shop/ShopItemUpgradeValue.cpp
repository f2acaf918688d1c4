/*
 * Sets a price label's text and picture independently: the caller decides whether the player can
 * pay, and this component only picks the matching sprite without comparing any amounts.
 */
#include "economy/upgrades/shop/ShopItemUpgradeValue.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(ShopItemUpgradeValue);

void ShopItemUpgradeValue::Describe(Fields& fields) {
    REQUIRED_FIELDS(upgradeImage, costText, availableUpgradeCostSprite, unavailableUpgradeCostSprite);
}

void ShopItemUpgradeValue::IsUpgradeCostAvailable(bool isAvailable) {
    upgradeImage->sprite = isAvailable ? availableUpgradeCostSprite : unavailableUpgradeCostSprite;
}

void ShopItemUpgradeValue::SetCostText(const std::string& text) { costText->text = text; }
