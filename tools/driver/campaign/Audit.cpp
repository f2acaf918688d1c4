/*
 * Holds the running game against what the player ought to have, and throws at a difference.
 * `Relaunch` compares the profile as text across a restart, `ClaimGift` compares the balances with
 * a sum made beforehand, and `NothingWasMissed` walks the flags, regions and restaurants and
 * reports all gaps in one message. The gifts are read through the map's view, so the checks on
 * them need the map.
 */
#include "driver/campaign/Audit.h"

#include <fmt/ranges.h>

#include "driver/DoneFlags.h"
#include "driver/Driver.h"
#include "driver/MapMoves.h"
#include "engine/content/Json.h"
#include "framework/profile/PlayerManager.h"
#include "levels/LevelManager.h"
#include "levels/data/RegionDataObject.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "levels/map/gifts/RestaurantCompleteRewardData.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "levels/restaurants/RestaurantManager.h"

namespace {

const RestaurantCompleteRewards& GiftOf(int region, int restaurant) {
    return LevelSelectionView::Current().restaurantCompleteRewardData->Gift(region, restaurant);
}

const RestaurantCompleteRewards& GiftOf(int restaurant) { return GiftOf(MapProgress::RegionIndex(), restaurant); }

// Adds up, since a gift may list an item more than once: coins of 100 and of 50 make 150, and an
// item that is not listed makes 0.
int AmountIn(const RestaurantCompleteRewards& gift, Items item) {
    int amount = 0;
    for (const EachrestaurantRewardData& reward : gift.eachrestaurantRewardDatas) {
        if (reward.items == item) amount += reward.quentity;
    }
    return amount;
}

}  // namespace

void Audit::Relaunch(Driver& game, double hours) {
    // Taken from memory and not from the store, so a change that was not yet saved when the game
    // was killed shows up as a difference.
    const std::string before = ToJson(PlayerManager::instance->playerData);
    game.Kill();
    game.MoveClock(hours);
    game.Start();
    game.WaitFor("Play");
    const std::string after = ToJson(PlayerManager::instance->playerData);
    if (after != before) throw DriverError(fmt::format("a restart turned the profile\n{}\ninto\n{}", before, after));
}

void Audit::ClaimGift(Driver& game) {
    const PlayerManager& player = *PlayerManager::instance;
    const RestaurantCompleteRewards& gift = GiftOf(MapProgress::Progress().cr);
    // Reckoned before the claim changes the balances: a player with 300 coins and a gift of 50 is
    // due 350. Too much paid is as wrong as too little.
    const std::pair due{player.SecondaryCurrency() + AmountIn(gift, Items::COINS),
                        player.PrimaryCurrency() + AmountIn(gift, Items::GEMS)};
    MapMoves::ClaimGift(game);
    const std::pair owned{player.SecondaryCurrency(), player.PrimaryCurrency()};
    if (owned != due) throw DriverError(fmt::format("a gift left {} coins and gems instead of {}", owned, due));
}

void Audit::NothingWasMissed(Driver& game, int level, const std::set<std::string>& packages) {
    std::vector<std::string> missed;
    for (const DoneFlag& done : DoneFlags::All()) {
        if (done.level <= level && !game.StoredInt(done.key)) missed.emplace_back(done.key);
    }
    const RegionDataObject& table = *LevelManager::instance->regionDataObject;
    for (int region = 0; region < MapProgress::OpenRegionCount(); ++region) {
        const RestaurantConfigHolder& restaurants = RestaurantManager::instance->HolderOf(region);
        for (int index = 0; index < std::ssize(restaurants.configs); ++index) {
            const RestaurantConfig& restaurant = *restaurants.configs[index];
            // Due once the restaurant's last level is won. With ten levels to a restaurant in the
            // first region, the gift of index 1 is due from level 20 on.
            const bool isDue = table.LevelsBefore(region) + restaurants.LevelsBefore(index + 1) <= level;
            if (isDue && !GiftOf(region, index).isTaken) missed.push_back("the gift of " + restaurant.restaurantID);
            // Reached once a level before it is no longer the last one won. In the same example
            // index 1 starts after level 10, so its package is expected from level 11 on, long
            // before its gift.
            const bool isReached = table.LevelsBefore(region) + restaurants.LevelsBefore(index) < level;
            if (isReached && restaurant.isDownloadable && !packages.contains(restaurant.restaurantID))
                missed.push_back("the package of " + restaurant.restaurantID);
        }
    }
    if (!missed.empty()) throw DriverError(fmt::format("the player never met {}", fmt::join(missed, ", ")));
}
