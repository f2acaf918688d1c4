/*
 * Sells the end of advertisements and remembers the sale as a stored integer. Enabling the view
 * shows the price, subscribes to finished purchases and then asks for pending ones of its product;
 * a claimed purchase ends in OnIapSuccess.
 */
#include "economy/store/NoAdPurchase.h"

#include "economy/store/IAPManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(NoAdPurchase);

namespace {

constexpr char NO_ADS_PURCHASED[] = "no Ad Purchased";

}  // namespace

void NoAdPurchase::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(productId, defaultPrice, buyButtonText);
    FIELDS(onPurchased);
    OPERATION(BuyNoAd);
}

void NoAdPurchase::OnEnable() {
    LoadPriceOfItem();
    Listen(EventManager::onIAPDone, [this](const std::string& itemId) { OnIapSuccess(itemId); });
    IAPManager::instance->DeliverPendingTo(*this, {productId});
}

bool NoAdPurchase::IsPurchased() { return DataManager::GetIntPrefData(NO_ADS_PURCHASED) != 0; }

void NoAdPurchase::LoadPriceOfItem() { buyButtonText->text = IAPManager::instance->PriceOr(productId, defaultPrice); }

void NoAdPurchase::BuyNoAd() { IAPManager::instance->BuyConsumable(productId); }

void NoAdPurchase::OnIapSuccess(const std::string& itemId) {
    // The id is compared first, so Claim is not called for another item's purchase.
    if (itemId != productId || !IAPManager::instance->Claim(itemId)) return;
    // Stored before the event, so a handler that asks IsPurchased gets true.
    DataManager::SetIntPrefData(NO_ADS_PURCHASED, 1);
    onPurchased.Invoke();
}
