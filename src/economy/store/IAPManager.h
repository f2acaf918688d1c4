#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/outside/Store.h"
#include "engine/scene/Component.h"

/// The game's side of the store. A paid purchase is announced through `EventManager::onIAPDone`, and is confirmed to
/// the store only if a view that sells it claims it then. Until one does, the store keeps it.
class IAPManager final : public Component, public StoreListener {
public:
    using ProductIds = std::vector<std::string>;

    static inline Ref<IAPManager> instance;

    ProductIds products;
    ProductIds nonConsumableProduct;

    void InitializePurchasing();
    bool IsInitialized() const { return storeController != nullptr; }
    /// Empty when the store names no price.
    std::string GetIAPPrice(const std::string& id) const;
    /// The store's price, or else the fallback.
    std::string PriceOr(const std::string& id, const std::string& fallback) const;
    bool IsProductAlreadyBought(const std::string& productId) const;
    void BuyProductID(const std::string& productId);
    void BuyConsumable(const std::string& consumbaleID) { BuyProductID(consumbaleID); }
    void RestorePurchases() const;

    /// For a listener of `onIAPDone`: true for the first to ask, who must then credit the product.
    [[nodiscard]] bool Claim(const std::string& productId);
    /// For a view that has just been enabled: has what is pending of its products announced again, in the next frame.
    void DeliverPendingTo(Component& view, ProductIds sold);

    void OnInitializeFailed(const std::string& reason) override;
    PurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, const std::string& reason) override;
    void OnInitialized() override;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override { InitializePurchasing(); }

private:
    const Product* FindProduct(const std::string& id) const;
    void DeliverPending(const ProductIds& sold);

    Store* storeController = nullptr;
    /// The purchase that is being announced, until it is claimed.
    std::optional<std::string> unclaimed;
    /// While pending purchases are delivered again: those that the view sells.
    std::optional<ProductIds> askedFor;
};

/// Announces the purchases of the products that the game knows.
class IAPSuccessHandler final : public Component {
public:
    void OnIAPSuccess(const std::string& productId) const;
};
