/*
 * Specialises the booster offer for the shop's booster tab: the price is written on the button,
 * the sprites come from the shared group, and a shortage of gems leads on to the gem packs.
 */
#include "economy/shop/ShopPurchaseItem.h"

#include "economy/shop/InGameShopPopUp.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"

REGISTER_COMPONENTS(ShopPurchaseGroup, AddMoreCustShopItemUI, AddMoreTimeShopItemUI, SoftyIceCreamShopItemUI,
                    DoubleCoinsShopItemUI, InstantCookShopItemUI, BurnProofShopItemUI, SecondChanceShopItemUI);

void ShopPurchaseItem::Describe(Fields& fields) {
    BoosterOffer::Describe(fields);
    REQUIRED_FIELDS(shopPuprchaseGroup, buyButtonText);
}

void ShopPurchaseItem::LoadShopItem() {
    // Written before the base class loads the item, so locked offers show their price too.
    buyButtonText->text = std::to_string(itemCostInDiamonds);
    BoosterOffer::LoadShopItem();
}

// The group must be set before the offer is enabled, as loading the item dereferences it.
const BoosterOfferSprites& ShopPurchaseItem::Sprites() const { return *shopPuprchaseGroup; }

void ShopPurchaseItem::OnTooFewGems() {
    BoosterOffer::OnTooFewGems();
    UIManager::instance->mainUI->inGameShopPopUpView->OnPanelSelection(InGameShopPopUp::GEMS);
}

void ShopPurchaseGroup::Describe(Fields& fields) {
    BoosterOfferSprites::Describe(fields);
    FIELDS(BoosterShopItemGroup);
}
