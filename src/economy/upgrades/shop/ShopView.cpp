/*
 * Dresses the restaurant's shop and moves a single recommendation tag to the item most worth
 * buying. Awake registers the view with UpgradeUI, through which the upgrade popup calls
 * LoadAllItem on closing. The tag is placed shortly after enabling and again after each item
 * upgrade.
 */
#include "economy/upgrades/shop/ShopView.h"

#include <algorithm>

#include "economy/upgrades/shop/UpgradeItem.h"
#include "economy/upgrades/shop/UpgradeUI.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "framework/events/EventManager.h"
#include "framework/profile/PlayerManager.h"

REGISTER_COMPONENTS(ShopView);

namespace {
constexpr float SECONDS_BEFORE_RECOMMENDING = 1;
}

void ShopView::Describe(Fields& fields) { REQUIRED_FIELDS(upgradeItems, backGroundImage, tableImage); }

void ShopView::Awake() {
    UpgradeUI::Current().shopView = this;
    const Resources& shipped = Resources::Shipped();
    backGroundImage->sprite = shipped.FindSprite("Sprites/Background");
    tableImage->sprite = shipped.FindSprite("Sprites/Table");
    upgradeLockBox = shipped.FindSprite("Sprites/UpgradeLockBox");
    fullyUpgradeTag = shipped.FindSprite("Sprites/FullyUpgradeTag");
    for (const Ref<UpgradeItem>& item : upgradeItems) {
        item->lockItemImage->sprite = upgradeLockBox;
        item->fulleUpgradeImage->sprite = fullyUpgradeTag;
    }
}

void ShopView::OnEnable() {
    Listen(EventManager::onItemUpgrade, [this] { CheckRecommenedTag(); });
    // Enabling can happen repeatedly, but the tag is created only once and then moved between
    // items.
    if (!recommendationTag) {
        recommendationTag = Instantiate(Resources::Shipped().Load("Shops/ShopRecommendationTag"), &Object());
    }
    After(SECONDS_BEFORE_RECOMMENDING, [this] { CheckRecommenedTag(); });
}

void ShopView::LoadAllItem() {
    for (const Ref<UpgradeItem>& item : upgradeItems) item->LoadItem();
}

void ShopView::CheckRecommenedTag() {
    const Ref<UpgradeItem> item = Recommendation();
    if (item) recommendationTag->SetParent(&item->Object(), false);
    recommendationTag->SetActive(item != nullptr);
}

// Prefers the first item in shop order that was never upgraded, or else the one with the cheapest
// next level. If its first upgrade is too dear, the last affordable item wins: with 250 coins, a
// candidate at 300 and later items at 200 and 100, it returns the one at 100.
Ref<UpgradeItem> ShopView::Recommendation() const {
    std::vector<Ref<UpgradeItem>> onSale = upgradeItems;
    std::erase_if(onSale, [](const UpgradeItem* item) { return item->isLocked || item->IsFullyUpgraded(); });
    if (onSale.empty()) return nullptr;

    auto candidate = std::ranges::find(onSale, 0, [](const UpgradeItem* item) { return item->upgradeIndex; });
    if (candidate == onSale.end()) candidate = std::ranges::min_element(onSale, {}, &UpgradeItem::NextCost);

    // It is the price of the candidate's first upgrade that counts here, whatever level it has.
    const int coins = PlayerManager::instance->SecondaryCurrency();
    if (coins >= (*candidate)->costs.at(1)) return *candidate;

    // Strictly less, so an item that would take every last coin does not count here.
    const auto isAffordable = [coins](const UpgradeItem* item) { return item->NextCost() < coins; };
    const auto lastAffordable = std::find_if(onSale.rbegin(), onSale.rend(), isAffordable);
    // With nothing affordable the candidate is still returned, so the tag stays visible as long as
    // something is on sale.
    return lastAffordable == onSale.rend() ? *candidate : *lastAffordable;
}
