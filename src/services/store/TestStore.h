#pragma once

#include "engine/outside/Store.h"
#include "engine/scene/Ref.h"

class TestPurchaseDialog;

/// The store that needs no account and no network: a dialog that charges nothing. What has been bought but not yet
/// confirmed lies in the stored settings, so it is committed together with whatever the game credits for it.
class TestStore final : public Store {
public:
    void Initialize(StoreListener& storeListener, const std::vector<ProductDefinition>& catalogue) override;
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    void DeliverPendingPurchases() override;

private:
    void OnAnswer(const Product& product, bool buys);
    void UpdateReceipts();

    StoreListener* listener = nullptr;
    std::vector<Product> products;
    Ref<TestPurchaseDialog> dialog;
    bool isDelivering = false;
};
