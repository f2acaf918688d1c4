#pragma once

#include <map>
#include <optional>
#include <string>

#include "driver/shifts/Venue.h"

/// Upgrade levels by item id; what is missing has none.
using Upgrades = std::map<std::string, int>;

struct Purchase {
    /// Its place in the shop.
    int itemIndex;
    int cost;
};

/// How the test players shop: before each level they buy the cheapest upgrade on offer, for as long as they can pay.
std::optional<Purchase> NextPurchase(const Venue& venue, int level, const Upgrades& owned, int coins);

/// Which shifts of each level a player has won.
enum class Route { EVERY_SHIFT, UP_TO_THE_KEY };

/// The kitchen that such a player has on a level, after winning each earlier shift of the restaurant once and as
/// narrowly as can be. Gifts, combos in shifts that do not count coins, and savings from elsewhere come on top.
Upgrades AffordedUpgrades(const Venue& venue, int level, Route route = Route::EVERY_SHIFT);
