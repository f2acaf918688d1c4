#pragma once

#include <vector>

#include "economy/shop/BoosterOffer.h"

class ShopPurchaseGroup;

/// An offer that takes its look from its group, writes its price, and leads a player who is short of gems to the packs.
class ShopPurchaseItem : public BoosterOffer {
public:
    Ref<ShopPurchaseGroup> shopPuprchaseGroup;
    Ref<Text> buyButtonText;

    void LoadShopItem() override;

    void Describe(Fields& fields) override;

protected:
    const BoosterOfferSprites& Sprites() const override;
    void OnTooFewGems() override;
};

template <BoosterShopItemsType KIND>
class ShopItemOf : public ShopPurchaseItem {
public:
    ShopItemOf() { boosterShopItemType = KIND; }
};

class AddMoreCustShopItemUI final : public ShopItemOf<BoosterShopItemsType::AddMoreCustomer> {};
class AddMoreTimeShopItemUI final : public ShopItemOf<BoosterShopItemsType::AddMoreTime> {};
class SoftyIceCreamShopItemUI final : public ShopItemOf<BoosterShopItemsType::SoftyIceCreame> {};
class DoubleCoinsShopItemUI final : public ShopItemOf<BoosterShopItemsType::DoubleCoin> {};
class InstantCookShopItemUI final : public ShopItemOf<BoosterShopItemsType::InstantCook> {};
class BurnProofShopItemUI final : public ShopItemOf<BoosterShopItemsType::BurnProof> {};
class SecondChanceShopItemUI final : public ShopItemOf<BoosterShopItemsType::SecondChance> {};

/// The offers of the booster tab, and the sprites that they share.
class ShopPurchaseGroup final : public Component, public BoosterOfferSprites {
public:
    std::vector<Ref<ShopPurchaseItem>> BoosterShopItemGroup;

    void Describe(Fields& fields) override;
};
