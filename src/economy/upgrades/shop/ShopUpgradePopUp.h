#pragma once

#include <string>
#include <vector>

#include "economy/upgrades/UpgradeData.h"
#include "framework/views/BaseView.h"

class FullyUpgradeItemPopup;
class PopUpInOutAnimation;
class Text;
class UpgradeItem;
class UpgradeItemPanel;
class UpgradeStep;

/// Sells an item's next level. Its own object stays on; a purchase goes from the main panel, when coins are short, to
/// the panel that makes them up with gems, and from there, when those are short too, to the one that says so.
class ShopUpgradePopUp final : public BaseView {
public:
    Ref<SceneObject> mainPopup;
    Ref<SceneObject> notEnoughCurrencyPopUp;
    Ref<SceneObject> noGemsPopup;
    Ref<PopUpInOutAnimation> mainViewAnimation;
    Ref<PopUpInOutAnimation> noCurrencyViewAnimation;
    Ref<PopUpInOutAnimation> noGemsViewAnimation;
    Ref<PopUpInOutAnimation> fullyUpgradeItemAnimation;
    Ref<FullyUpgradeItemPopup> fullyUpgradeItemPopup;

    // The main panel.
    Ref<Text> itemNameText;
    std::vector<Ref<UpgradeStep>> steps;
    Ref<UpgradeItemPanel> timeUpgrade;
    Ref<UpgradeItemPanel> servingsUpgrade;
    Ref<UpgradeItemPanel> coinsUpgrade;
    Ref<SceneObject> coinCostObj;
    Ref<Text> totalcoinCostTextInCoin;
    Ref<SceneObject> coinsAndGemsCostObj;
    Ref<Text> totalCoinCostTextInGems;
    Ref<Text> remainingCoinCostTextInGems;
    Ref<Text> itemGemCostText;
    Ref<SceneObject> upgradeButton;

    // The not-enough-coins panel.
    Ref<Text> itemName;
    Ref<Text> text1;
    Ref<Text> coinText;
    Ref<Text> gemText;

    int itemCostInCoins = 0;
    int itemCostInGems = 0;

    void SetUpgradeItem(UpgradeType upgradeType, int fromAmount, int toAmount);
    void SetUpgradeItemNameAndCost(UpgradeItem* offered, const std::string& name, int upgradeItemCost);
    void SetUpgradeCost(int upgradeItemCost);
    void ShowMainUpgradePopup();
    void ShowFullyUpgradeItemPoup(const std::string& name);
    void CloseAllUpgradePanels();
    void CleanUpPopUpScreen() { CloseAllUpgradePanels(); }

    void OnUpgrade();
    void OnNotEnoughCurrencyPopOkButton();
    void OnClose();

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override { CloseAllUpgradePanels(); }

private:
    void OfferTopUp();
    void Buy();

    /// Empty once the offer is taken or turned down, so that taps on a closing panel do nothing.
    Ref<UpgradeItem> item;
    int itemCost = 0;
    bool haveEnoughCurrency = false;
};
