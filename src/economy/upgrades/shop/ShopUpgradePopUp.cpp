/*
 * Runs the sale of an item's next level across several panels. The caller sets the item, its name
 * and its cost, which also splits the price into coins and gems, and then opens the main panel.
 * OnUpgrade buys at once when coins suffice and otherwise offers to make up the rest with gems;
 * accepting that either buys or leads to the no-gems panel. The item reference marks a live offer
 * throughout, and closing clears it and reloads the shop.
 */
#include "economy/upgrades/shop/ShopUpgradePopUp.h"

#include <fmt/format.h>

#include "economy/currency/Payment.h"
#include "economy/tasks/DailyTaskManager.h"
#include "economy/upgrades/shop/FullyUpgradeItemPopup.h"
#include "economy/upgrades/shop/ShopView.h"
#include "economy/upgrades/shop/UnlockItem.h"
#include "economy/upgrades/shop/UpgradeItem.h"
#include "economy/upgrades/shop/UpgradeItemPanel.h"
#include "economy/upgrades/shop/UpgradeStep.h"
#include "economy/upgrades/shop/UpgradeUI.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/profile/PlayerManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/views/PopUpInOutAnimation.h"

REGISTER_COMPONENTS(ShopUpgradePopUp);

namespace {

// The panel is switched on first, so the animation plays on an active object.
void Open(SceneObject& panel, PopUpInOutAnimation& animation) {
    panel.SetActive(true);
    animation.AnimateIn();
}

void Close(PopUpInOutAnimation& panel) { panel.AnimateOut(true); }

}  // namespace

void ShopUpgradePopUp::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(mainPopup, notEnoughCurrencyPopUp, noGemsPopup);
    REQUIRED_FIELDS(mainViewAnimation, noCurrencyViewAnimation, noGemsViewAnimation);
    REQUIRED_FIELDS(fullyUpgradeItemAnimation, fullyUpgradeItemPopup);
    REQUIRED_FIELDS(itemNameText, steps, timeUpgrade, servingsUpgrade, coinsUpgrade, upgradeButton);
    REQUIRED_FIELDS(coinCostObj, totalcoinCostTextInCoin);
    REQUIRED_FIELDS(coinsAndGemsCostObj, totalCoinCostTextInGems, remainingCoinCostTextInGems, itemGemCostText);
    REQUIRED_FIELDS(itemName, text1, coinText, gemText);
    OPERATION(OnUpgrade);
    OPERATION(OnNotEnoughCurrencyPopOkButton);
    OPERATION(OnClose);
}

// Switches on one panel for each call and leaves the others as they are, so amounts from an
// earlier item must be cleared through CloseAllUpgradePanels.
void ShopUpgradePopUp::SetUpgradeItem(UpgradeType upgradeType, int fromAmount, int toAmount) {
    switch (upgradeType) {
        case UpgradeType::TIME: return timeUpgrade->Show(upgradeType, fromAmount, toAmount);
        case UpgradeType::PLATE: return servingsUpgrade->Show(upgradeType, fromAmount, toAmount);
        case UpgradeType::COIN: return coinsUpgrade->Show(upgradeType, fromAmount, toAmount);
    }
}

void ShopUpgradePopUp::CloseAllUpgradePanels() {
    for (const auto& panel : {timeUpgrade, servingsUpgrade, coinsUpgrade}) panel->Object().SetActive(false);
}

void ShopUpgradePopUp::SetUpgradeItemNameAndCost(UpgradeItem* offered, const std::string& name, int upgradeItemCost) {
    item = offered;
    itemNameText->text = name;
    for (int level = 0; level < std::ssize(steps); ++level) {
        // The second argument is the distance from the current level: at upgradeIndex 1, three
        // steps get -1, 0 and 1. The item needs at least as many sprites as there are steps, or
        // at() throws.
        steps[level]->Show(item->upgradeSprites.at(level), level - item->upgradeIndex);
    }
    SetUpgradeCost(upgradeItemCost);
}

// The split is worked out here from the coins held at this moment and then stored. OnUpgrade,
// OfferTopUp and Buy all use the stored parts, so the player pays what the panel showed.
void ShopUpgradePopUp::SetUpgradeCost(int upgradeItemCost) {
    const Payment payment = Payment::For(upgradeItemCost, PlayerManager::instance->SecondaryCurrency());
    itemCost = upgradeItemCost;
    itemCostInCoins = payment.coins;
    itemCostInGems = payment.gems;
    // No gems in the split means that coins alone cover the price.
    haveEnoughCurrency = payment.gems == 0;

    coinCostObj->SetActive(haveEnoughCurrency);
    coinsAndGemsCostObj->SetActive(!haveEnoughCurrency);
    totalcoinCostTextInCoin->text = std::to_string(itemCost);
    totalCoinCostTextInGems->text = std::to_string(itemCost);
    remainingCoinCostTextInGems->text = std::to_string(itemCostInCoins);
    itemGemCostText->text = std::to_string(itemCostInGems);
}

void ShopUpgradePopUp::ShowMainUpgradePopup() { Open(*mainPopup, *mainViewAnimation); }

void ShopUpgradePopUp::ShowFullyUpgradeItemPoup(const std::string& name) {
    fullyUpgradeItemPopup->itemName->text = name;
    Open(fullyUpgradeItemPopup->Object(), *fullyUpgradeItemAnimation);
}

void ShopUpgradePopUp::OnUpgrade() {
    if (!item) return;
    SoundManager::Instance->PlayButtonSFX();
    if (haveEnoughCurrency) {
        Buy();
    } else {
        OfferTopUp();
    }
}

// Keeps the item, because the purchase can still go through from the next panel. For a price of
// 500 split into 300 coins and 4 gems, it shows "300/500" and "+ 4".
void ShopUpgradePopUp::OfferTopUp() {
    itemName->text = itemNameText->text;
    coinText->text = std::to_string(itemCostInCoins);
    gemText->text = fmt::format("+ {}", itemCostInGems);
    text1->text = fmt::format("{}/{}", itemCostInCoins, itemCost);
    Close(*mainViewAnimation);
    Open(*notEnoughCurrencyPopUp, *noCurrencyViewAnimation);
}

void ShopUpgradePopUp::OnNotEnoughCurrencyPopOkButton() {
    // While the panel springs in, a tap is the second half of a double tap on the upgrade button: no consent to gems.
    if (!item || noCurrencyViewAnimation->isAnimating) return;
    SoundManager::Instance->PlayButtonSFX();
    // Holding exactly the gems needed is enough.
    if (PlayerManager::instance->PrimaryCurrency() >= itemCostInGems) return Buy();

    // Ends the offer before the panel animates out, so a further tap on its button stops at the
    // check above.
    item = nullptr;
    Close(*noCurrencyViewAnimation);
    Open(*noGemsPopup, *noGemsViewAnimation);
}

void ShopUpgradePopUp::Buy() {
    PlayerManager& player = *PlayerManager::instance;
    // Covers both ways to pay: when coins suffice, the gem part is 0 and this leaves the gems
    // unchanged.
    player.SetPrimaryCurrency(player.PrimaryCurrency() - itemCostInGems);
    player.SetSecondaryCurrency(player.SecondaryCurrency() - itemCostInCoins);
    // Counts only the coin part: a 500 price paid with 300 coins and some gems adds 300 to the
    // task.
    DailyTaskManager::Instance->AddProgressToDailyTask(DailyTaskEnum::SPENDCOINS, itemCostInCoins);
    // Both calls on the item must come before OnClose, which empties the reference.
    item->Upgrade();
    item->unlockItemAnimation->PlayUpgradeEffect();
    OnClose();
}

void ShopUpgradePopUp::OnClose() {
    item = nullptr;
    SoundManager::Instance->PlayButtonSFX();
    // Closes all four panels, since this handler does not track which one is open.
    Close(*mainViewAnimation);
    Close(*noGemsViewAnimation);
    Close(*noCurrencyViewAnimation);
    Close(*fullyUpgradeItemAnimation);
    // After a purchase the level has already been raised, so the items reload with it.
    UpgradeUI::Current().shopView->LoadAllItem();
}
