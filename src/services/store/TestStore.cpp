/*
 * Sells the catalogue's products through a dialog and records purchases as two lists of ids in the
 * stored settings. InitiatePurchase refuses a purchase or opens the dialog; a yes adds the id to
 * PENDING, and DeliverPendingPurchases offers it to the listener until that answers COMPLETE.
 * Initialize sets the listener and the products that the rest works on. The receipts are derived
 * from the two lists and must be updated whenever these change.
 */
#include "services/store/TestStore.h"

#include <algorithm>

#include "engine/content/Json.h"
#include "engine/content/Resources.h"
#include "engine/scene/Templates.h"
#include "framework/settings/DataManager.h"
#include "services/store/TestPurchaseDialog.h"

namespace {

/// Each holds a JSON list of product ids.
constexpr char PENDING[] = "TestStorePending";
constexpr char OWNED[] = "TestStoreOwned";

using Ids = std::vector<std::string>;

// Where FromJson gives no value, the list counts as empty.
Ids StoredIds(const char* key) { return FromJson<Ids>(DataManager::GetStringPrefData(key)).value_or(Ids{}); }

bool Holds(const char* key, const std::string& id) { return std::ranges::count(StoredIds(key), id) > 0; }

// Duplicates are kept on purpose of counting: a product bought twice before it is confirmed stands
// in PENDING twice and is delivered twice.
void Add(const char* key, const std::string& id) {
    Ids ids = StoredIds(key);
    ids.push_back(id);
    DataManager::SetStringPrefData(key, ToJson(ids));
}

// Takes out the first match only, so ["a", "a"] becomes ["a"] and the second purchase is still
// owed.
void RemoveOne(const char* key, const std::string& id) {
    Ids ids = StoredIds(key);
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
    DataManager::SetStringPrefData(key, ToJson(ids));
}

Ref<TestPurchaseDialog> DialogTemplate() {
    return Resources::Shipped().Load<TestPurchaseDialog>("Services/Test Purchase");
}

}  // namespace

void TestStore::Initialize(StoreListener& storeListener, const std::vector<ProductDefinition>& catalogue) {
    listener = &storeListener;
    products.clear();
    const auto& listings = DialogTemplate()->listings;
    for (const ProductDefinition& definition : catalogue) {
        // An unlisted product stays findable but unavailable. InitiatePurchase then refuses it
        // before the dialog would look up its listing.
        const bool isListed = listings.contains(definition.id);
        products.push_back({.definition = definition,
                            .storeSpecificId = definition.id,
                            .localizedPrice = isListed ? listings.at(definition.id).price : "",
                            .availableToPurchase = isListed});
    }
    // Receipts come first, so that the listener finds them right in OnInitialized. Purchases left
    // pending by an earlier run are delivered only after that call.
    UpdateReceipts();
    listener->OnInitialized();
    DeliverPendingPurchases();
}

// The pointer leads into `products` and is good only until Initialize rebuilds the list.
const Product* TestStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, [](const Product& product) { return product.definition.id; });
    return found == products.end() ? nullptr : &*found;
}

void TestStore::InitiatePurchase(std::string_view id) {
    const Product* product = FindProduct(id);
    if (!product) return;
    if (!product->availableToPurchase) return listener->OnPurchaseFailed(*product, "ProductUnavailable");
    if (Holds(OWNED, product->definition.id)) return listener->OnPurchaseFailed(*product, "DuplicateTransaction");
    if (dialog) return listener->OnPurchaseFailed(*product, "ExistingPurchasePending");

    dialog = Instantiate(DialogTemplate());
    // The product is captured by copy, so the answer does not depend on `products` staying as it
    // was.
    dialog->Show(product->definition.id, [this, asked = *product](bool buys) { OnAnswer(asked, buys); });
}

void TestStore::OnAnswer(const Product& product, bool buys) {
    if (!buys) return listener->OnPurchaseFailed(product, "UserCancelled");
    // Only a non-consumable is remembered as owned; a consumable can be bought again.
    if (product.definition.type == ProductType::NON_CONSUMABLE) Add(OWNED, product.definition.id);
    Add(PENDING, product.definition.id);
    UpdateReceipts();
    DeliverPendingPurchases();
}

void TestStore::DeliverPendingPurchases() {
    // Crediting a purchase may open a view that asks for the pending ones, among which this one still is.
    if (!listener || std::exchange(isDelivering, true)) return;
    // The loop runs over a list read once, so RemoveOne can change the stored one meanwhile. Ids
    // that are not in the catalogue stay pending.
    for (const std::string& id : StoredIds(PENDING)) {
        const Product* product = FindProduct(id);
        if (product && listener->ProcessPurchase(*product) == PurchaseProcessingResult::COMPLETE) {
            RemoveOne(PENDING, id);
        }
    }
    isDelivering = false;
    UpdateReceipts();
}

void TestStore::UpdateReceipts() {
    for (Product& product : products) {
        product.hasReceipt = Holds(OWNED, product.definition.id) || Holds(PENDING, product.definition.id);
    }
}
