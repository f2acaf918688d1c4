/*
 * Runs the map's shop: it switches between three tabs, shows booster details and makes room for
 * the no-ads row while that is on sale. Each enabling selects the default tab, rechecks the no-ads
 * purchase and starts listening for finished purchases. That listener only logs. Disabling hides
 * the message box and may bring the free gems popup back.
 */
#include "economy/shop/InGameShopPopUp.h"

#include "economy/shop/IapMessageBox.h"
#include "economy/store/GemPackPanels.h"
#include "economy/store/NoAdPurchase.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"

REGISTER_COMPONENTS(InGameShopPopUp);

void InGameShopPopUp::Describe(Fields& fields) {
    MapPopup::Describe(fields);
    REQUIRED_FIELDS(boosterPanel, boosterTabImage, boosterButtonActiveText, boosterButtonDeactiveText);
    REQUIRED_FIELDS(gemsPanel, gemsTabImage, gemsButtonActiveText, gemsButtonDeactiveText);
    REQUIRED_FIELDS(bundlesPanel, bundlesTabImage, bundlesButtonActiveText, bundlesButtonDeactiveText);
    REQUIRED_FIELDS(activeTabSprite, deactiveTabSprite);
    REQUIRED_FIELDS(infoPanel, infoBoosteImage, boosterInfoNameText, boosterInfoDescriptionText);
    REQUIRED_FIELDS(iapMessageBox, noAdPurchaseItem, boosterScrollView, topPosition);
    FIELDS(defaltPanelIndex, iapGemsGroup);
    OPERATION_WITH(DisplayIAPShop, int);
    OPERATION_WITH(OnPanelSelection, int);
    OPERATION(CheckAndLoadNoAdPurchase);
}

void InGameShopPopUp::OnEnable() {
    OnPanelSelection(defaltPanelIndex);
    CheckAndLoadNoAdPurchase();
    Listen(EventManager::onIAPDone, [this](const std::string& productId) { OnIapGemsPurchaseSuccessFull(productId); });
}

// Runs both when the shop is closed and when something above it is switched off. In the second
// case the object's own active flag is still set, and the free gems popup is left alone.
void InGameShopPopUp::OnDisable() {
    iapMessageBox->HideView();
    const bool isMapUnloading = Object().IsActiveSelf();
    if (isMapUnloading) return;
    // The popup destroys itself after use, so the reference may be empty here.
    if (const Ref<SceneObject> freeGems = UIManager::instance->mainUI->freeGemsPopup) freeGems->SetActive(true);
}

void InGameShopPopUp::DisplayIAPShop(int panelIndex) {
    // Set before the view is shown, because `OnEnable` reads it to pick the tab. It also remains
    // the default for later openings.
    defaltPanelIndex = panelIndex;
    ShowView();
}

// Updates all three tabs on every call, so no record of the previous tab is needed. Index 1
// matches `GEMS`: its panel, active text and active sprite go on, while boosters and bundles go
// idle.
void InGameShopPopUp::OnPanelSelection(int index) {
    const auto show = [&](Tab tab, SceneObject& panel, Image& image, SceneObject& activeText, SceneObject& idleText) {
        const bool isChosen = index == tab;
        image.sprite = isChosen ? activeTabSprite : deactiveTabSprite;
        activeText.SetActive(isChosen);
        idleText.SetActive(!isChosen);
        panel.SetActive(isChosen);
    };
    show(BOOSTERS, *boosterPanel, *boosterTabImage, *boosterButtonActiveText, *boosterButtonDeactiveText);
    show(GEMS, *gemsPanel, *gemsTabImage, *gemsButtonActiveText, *gemsButtonDeactiveText);
    show(BUNDLES, *bundlesPanel, *bundlesTabImage, *bundlesButtonActiveText, *bundlesButtonDeactiveText);
}

void InGameShopPopUp::DisplayInfoPanel(Sprite boosterSprite, const std::string& boosterName,
                                       const std::string& boosterDescription) {
    infoBoosteImage->sprite = std::move(boosterSprite);
    boosterInfoNameText->text = boosterName;
    boosterInfoDescriptionText->text = boosterDescription;
    infoPanel->SetActive(true);
}

void InGameShopPopUp::CheckAndLoadNoAdPurchase() {
    const bool isOnSale = !NoAdPurchase::IsPurchased();
    noAdPurchaseItem->Object().SetActive(isOnSale);
    // The size is assigned and not added to, so repeated calls do not shrink the list further.
    // Once no-ads is bought, the zero gives the list its whole tab again.
    boosterScrollView->sizeDelta = isOnSale ? topPosition : Vec2(0);
    if (isOnSale) noAdPurchaseItem->LoadPriceOfItem();
}

// Neither claims nor credits the product, which leaves the claim to a panel that sells it.
void InGameShopPopUp::OnIapGemsPurchaseSuccessFull(const std::string& productId) const {
    Log::Info("Iap shop Success - Id : {}", productId);
}

void InGameShopPopUp::OnIapGemsPurchaseFailed() { iapMessageBox->Show("Purchase failed!"); }
