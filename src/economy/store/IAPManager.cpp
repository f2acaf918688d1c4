/*
 * Connects the game to the store, from the catalogue to the confirmation of each purchase. `Start`
 * sends the catalogue, and a successful answer sets `storeController`, on which prices and buying
 * depend. A paid purchase enters through `ProcessPurchase`, which announces it by way of
 * `IAPSuccessHandler` and the event manager. A listener that calls `Claim` during that
 * announcement makes the result complete; otherwise it stays pending and can be announced again
 * when a panel that sells it is enabled.
 */
#include "economy/store/IAPManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/outside/Outside.h"
#include "framework/events/EventManager.h"

REGISTER_COMPONENTS(IAPManager, IAPSuccessHandler);

namespace {

// Only these ids are announced. A product that is in the catalogue but not here cannot be claimed,
// so its purchases stay pending.
constexpr std::array KNOWN_PRODUCTS{
    "com.ostra.pantrybloom.gems_pack_1", "com.ostra.pantrybloom.gems_pack_2", "com.ostra.pantrybloom.gems_pack_3",
    "com.ostra.pantrybloom.gems_pack_4", "com.ostra.pantrybloom.gems_pack_5", "com.ostra.pantrybloom.special_offer_1",
    "com.ostra.pantrybloom.no_ads",
};

bool Lists(const auto& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

}  // namespace

void IAPManager::Describe(Fields& fields) { REQUIRED_FIELDS(products, nonConsumableProduct); }

void IAPManager::Awake() {
    // The first manager to wake keeps the place; a later one does not replace it.
    if (!instance) instance = this;
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<ProductDefinition> catalogue;
    for (const std::string& id : products) catalogue.push_back({id, ProductType::CONSUMABLE});
    for (const std::string& id : nonConsumableProduct) catalogue.push_back({id, ProductType::NON_CONSUMABLE});
    Outside::Get().store->Initialize(*this, catalogue);
}

void IAPManager::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    // Until this is set `IsInitialized` is false: prices come out empty, so `PriceOr` gives its
    // fallback, and purchases are refused with a warning.
    storeController = Outside::Get().store;
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    Log::Warning("OnInitializeFailed InitializationFailureReason:{}", reason);
}

const Product* IAPManager::FindProduct(const std::string& id) const {
    return IsInitialized() ? storeController->FindProduct(id) : nullptr;
}

std::string IAPManager::GetIAPPrice(const std::string& id) const {
    const Product* product = FindProduct(id);
    if (!product) return "";
    Log::Info("ID : {} ===> {}", id, product->localizedPrice);
    return product->localizedPrice;
}

std::string IAPManager::PriceOr(const std::string& id, const std::string& fallback) const {
    const std::string price = GetIAPPrice(id);
    return price.empty() ? fallback : price;
}

bool IAPManager::IsProductAlreadyBought(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    return product && product->hasReceipt;
}

// Only starts the purchase. Its outcome arrives later through `ProcessPurchase` or
// `OnPurchaseFailed`.
void IAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) return Log::Warning("BuyProductID FAIL. Not initialized.");
    const Product* product = FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        return Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    Log::Info("Purchasing product asychronously: '{}'", productId);
    storeController->InitiatePurchase(productId);
}

void IAPManager::RestorePurchases() const {
    if (!IsInitialized()) return Log::Warning("RestorePurchases FAIL. Not initialized.");
    Log::Warning("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
    const std::string id = product.definition.id;
    // `askedFor` is set only during a redelivery. Products that the asking view does not sell are
    // put back unannounced; at other times every purchase goes on.
    if (askedFor && !Lists(*askedFor, id)) return PurchaseProcessingResult::PENDING;

    // Must be set before the announcement, since listeners call `Claim` while it is being raised.
    unclaimed = id;
    const bool isConsumable = Lists(products, id);
    const bool isNonConsumable = Lists(nonConsumableProduct, id);
    if (isConsumable) GetComponent<IAPSuccessHandler>()->OnIAPSuccess(id);
    if (isNonConsumable) GetComponent<IAPSuccessHandler>()->OnIAPSuccess(id);
    if (!isConsumable && !isNonConsumable) Log::Warning("ProcessPurchase: FAIL. Unrecognized product: '{}'", id);

    // Reads and clears in one step, so nothing can claim this id after the announcement. If a
    // listener claimed it, the old value is empty and the result is `COMPLETE`; if the id is still
    // there, the result is `PENDING`.
    const bool wasCredited = !std::exchange(unclaimed, std::nullopt);
    return wasCredited ? PurchaseProcessingResult::COMPLETE : PurchaseProcessingResult::PENDING;
}

void IAPManager::OnPurchaseFailed(const Product& product, const std::string& reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId, reason);
}

bool IAPManager::Claim(const std::string& productId) {
    // An empty `unclaimed` equals no id, so a second claim of the same purchase fails, as does one
    // made outside an announcement.
    if (unclaimed != productId) return false;
    unclaimed.reset();
    return true;
}

// The list is moved into the callback, which runs after this call has returned and needs its own
// copy.
void IAPManager::DeliverPendingTo(Component& view, ProductIds sold) {
    // Not at once: crediting may close the view, which whoever opened it does not expect yet.
    const auto deliver = [this, sold = std::move(sold)] { DeliverPending(sold); };
    view.After(0, deliver, Clock::REAL);
}

void IAPManager::DeliverPending(const ProductIds& sold) {
    // The store may not have answered yet when a panel is enabled; then nothing is delivered for
    // that request.
    if (!IsInitialized()) return;
    askedFor = sold;
    storeController->DeliverPendingPurchases();
    // Lifts the filter, or later purchases of other products would be held back as pending.
    askedFor.reset();
}

void IAPSuccessHandler::OnIAPSuccess(const std::string& productId) const {
    // An unknown id is passed over silently, which leaves it unclaimed in `ProcessPurchase`.
    if (Lists(KNOWN_PRODUCTS, productId)) EventManager::RaiseOnIAPDone(productId);
}
