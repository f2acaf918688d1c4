/*
 * Chooses an upgrade for the running game's player and buys it through the shop's own controls.
 * `WishBefore` fills a venue and the owned upgrades from the profile and leaves the choice to
 * `NextPurchase`; `Buy` carries that choice out.
 */
#include "driver/campaign/Shopper.h"

#include <algorithm>

#include "driver/Driver.h"
#include "driver/campaign/Interruptions.h"
#include "economy/upgrades/shop/ShopView.h"
#include "economy/upgrades/shop/UpgradeItem.h"
#include "economy/upgrades/shop/UpgradeUI.h"
#include "framework/profile/PlayerManager.h"
#include "levels/map/MapProgress.h"

namespace {

/// A tutorial teaches each of these upgrades at its level, unless the player has bought it earlier.
const std::map<std::string, int> TAUGHT_AT{{"puri", 3}, {"purip", 5}, {"pfryer", 7}, {"cola", 8}};

// Both ends of a venue's levels belong to it. Throws if no venue of the current region holds the
// level.
Venue VenueOf(int level) {
    for (const Venue& venue : Venue::AllOfRunningGame()) {
        if (venue.region == MapProgress::RegionIndex() && level >= venue.firstLevel && level <= venue.lastLevel)
            return venue;
    }
    throw DriverError("the restaurant of level " + std::to_string(level) + " is not at hand");
}

}  // namespace

std::optional<Purchase> WishBefore(int level) {
    Venue venue = VenueOf(level);
    Upgrades owned;
    for (Upgradable& item : venue.items) {
        owned[item.id] = PlayerManager::instance->GetUpgradeIndex(item.id);
        // Raised in this function's own copy of the venue, never lowered: cola that opens at 6
        // waits until 8, and one that opens at 10 stays at 10.
        if (TAUGHT_AT.contains(item.id)) item.opensAtLevel = std::max(item.opensAtLevel, TAUGHT_AT.at(item.id));
    }
    return NextPurchase(venue, level, owned, PlayerManager::instance->SecondaryCurrency());
}

void Buy(Driver& game, const Purchase& purchase) {
    PlayerManager& player = *PlayerManager::instance;
    const UpgradeItem& item = *UpgradeUI::Current().shopView->upgradeItems.at(purchase.itemIndex);
    // Both are read before the tap, to compare with afterwards: from 500 coins and level 1, a
    // price of 120 must leave 380 and level 2.
    const int coins = player.SecondaryCurrency();
    const int upgradeLevel = player.GetUpgradeIndex(item.itemID);

    game.Tap(item.Object());
    game.Wait(1);
    Choose(game, "Offer/Upgrade");
    if (player.GetUpgradeIndex(item.itemID) != upgradeLevel + 1 || player.SecondaryCurrency() != coins - purchase.cost)
        throw DriverError("the upgrade of " + item.itemID + " was not sold at its price");
}
