/*
 * Puts one gem pack's quantity and price on screen and passes a press of the buy button to
 * `IAPManager`. The price text is set from outside, by the panel that lists the pack.
 */
#include "economy/store/IAPItemPurchace.h"

#include "economy/store/IAPManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(IAPItemPurchace);

void IAPItemPurchace::Describe(Fields& fields) {
    REQUIRED_FIELDS(iapItemId, itemQuantity, itemPrice, itemSprite, priceButtonText, itemQuantityText);
    OPERATION(OnIAPBuy);
}

void IAPItemPurchace::OnEnable() { itemQuantityText->text = std::to_string(itemQuantity); }

void IAPItemPurchace::OnIAPBuy() { IAPManager::instance->BuyProductID(iapItemId); }

void IAPItemPurchace::SetItemPrice(const std::string& price) { priceButtonText->text = price; }
