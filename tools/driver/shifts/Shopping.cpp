/*
 * Simulates shopping over a restaurant's levels: coins from narrowly won shifts are added level by
 * level, and each sum is spent on the cheapest upgrades before the next level starts.
 */
#include "driver/shifts/Shopping.h"

#include "levels/data/RegionData.h"

namespace {

int CoinsWonOn(const Venue& venue, int level, Route route) {
    // Both bounds are inclusive, so the key shift itself is paid. A shift without a sheet makes
    // `at` throw.
    const int lastShift = route == Route::EVERY_SHIFT ? SHIFTS_PER_LEVEL : venue.keyShifts.at(level);
    int coins = 0;
    for (int shift = 1; shift <= lastShift; ++shift) coins += venue.shifts.at({level, shift}).CoinsOfNarrowWin();
    return coins;
}

}  // namespace

std::optional<Purchase> NextPurchase(const Venue& venue, int level, const Upgrades& owned, int coins) {
    std::optional<Purchase> cheapest;
    for (int index = 0; index < std::ssize(venue.items); ++index) {
        const Upgradable& item = venue.items[index];
        // An item not owned yet stands at 0, so its first price is `costs[1]`. Once `next` reaches
        // the size of the list, the item is fully upgraded.
        const int next = (owned.contains(item.id) ? owned.at(item.id) : 0) + 1;
        if (item.opensAtLevel > level || next >= std::ssize(item.costs) || item.costs[next] > coins) continue;
        // The strict comparison leaves the earlier item in the shop ahead when prices are equal.
        if (!cheapest || item.costs[next] < cheapest->cost) cheapest = {index, item.costs[next]};
    }
    return cheapest;
}

Upgrades AffordedUpgrades(const Venue& venue, int level, Route route) {
    Upgrades owned;
    int coins = venue.startingCoins;
    // Nothing is bought for the first level; the starting coins wait until its winnings have been
    // added.
    for (int reached = venue.firstLevel + 1; reached <= level; ++reached) {
        coins += CoinsWonOn(venue, reached - 1, route);
        while (const std::optional<Purchase> purchase = NextPurchase(venue, reached, owned, coins)) {
            ++owned[venue.items[purchase->itemIndex].id];
            coins -= purchase->cost;
        }
    }
    return owned;
}
