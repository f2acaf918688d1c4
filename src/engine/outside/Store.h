#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ProductType { CONSUMABLE, NON_CONSUMABLE };

/// One entry of the catalogue that the game registers with the store.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::CONSUMABLE;
};

/// What the store knows of a registered product.
struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;
    std::string localizedPrice;  ///< Empty when the store names no price.
    bool availableToPurchase = false;
    bool hasReceipt = false;  ///< A non-consumable that is owned, or any purchase that is still pending.
};

enum class PurchaseProcessingResult { COMPLETE, PENDING };

/// Hears the store's answers, on the main loop.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitializeFailed(const std::string& reason) = 0;
    /// A paid purchase. COMPLETE confirms it; after PENDING the store keeps it, also over a restart.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
    virtual void OnInitialized() = 0;
};

/// The in-app purchase service.
class Store {
public:
    virtual ~Store() = default;

    /// Registers the catalogue, then delivers what an earlier run left pending. The listener lives as long as the game.
    virtual void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& catalogue) = 0;
    /// Null when the catalogue has no such product.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    /// Asks the player; the answer is `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(std::string_view id) = 0;
    /// Offers every pending purchase to the listener again, inside this call.
    virtual void DeliverPendingPurchases() = 0;
};
