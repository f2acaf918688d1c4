/*
 * Shows an amount before and after an upgrade. Both texts go through `UpgradeAmountText`, so 8
 * reads "8s" for a time and "8" for any other type.
 */
#include "economy/upgrades/shop/UpgradeItemPanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(UpgradeItemPanel);

std::string UpgradeAmountText(UpgradeType type, int amount) {
    return std::to_string(amount) + (type == UpgradeType::TIME ? "s" : "");
}

void UpgradeItemPanel::Describe(Fields& fields) { REQUIRED_FIELDS(fromAmount, toAmount); }

void UpgradeItemPanel::Show(UpgradeType type, int from, int to) {
    fromAmount->text = UpgradeAmountText(type, from);
    toAmount->text = UpgradeAmountText(type, to);
    Object().SetActive(true);
}
