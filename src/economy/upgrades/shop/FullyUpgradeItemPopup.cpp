/*
 * Fills and clears the amounts shown for a fully upgraded item. Each upgrade type has its own
 * panel and text, and SetUpgradeItem switches on just the one it is given.
 */
#include "economy/upgrades/shop/FullyUpgradeItemPopup.h"

#include "economy/upgrades/shop/UpgradeItemPanel.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(FullyUpgradeItemPopup);

void FullyUpgradeItemPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(itemName, itemImage, timeUpgrade, servingsUpgrade, coinsUpgrade, timeText, dishText, coinText);
    OPERATION(OnGreat);
    OPERATION(OnClose);
}

// Panels add up over several calls, so an item can show time and servings together.
// CloseAllUpgradePanels has to run before another item is shown, or old amounts remain.
void FullyUpgradeItemPopup::SetUpgradeItem(UpgradeType upgradeType, int upgradeAmount) {
    const auto show = [&](SceneObject& panel, Text& amount) {
        amount.text = UpgradeAmountText(upgradeType, upgradeAmount);
        panel.SetActive(true);
    };
    switch (upgradeType) {
        case UpgradeType::TIME: return show(*timeUpgrade, *timeText);
        case UpgradeType::PLATE: return show(*servingsUpgrade, *dishText);
        case UpgradeType::COIN: return show(*coinsUpgrade, *coinText);
    }
}

void FullyUpgradeItemPopup::CloseAllUpgradePanels() {
    for (const auto& panel : {timeUpgrade, servingsUpgrade, coinsUpgrade}) panel->SetActive(false);
}
