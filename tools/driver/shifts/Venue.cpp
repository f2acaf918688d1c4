/*
 * Reads restaurants out of a running game into plain `Venue` values: the shop, the menu with every
 * recipe, and the sheets of the shifts. `All` launches a game of its own, fetches the packages
 * that are not at hand, and hands over to `AllOfRunningGame`, which walks the regions and their
 * restaurants in order. The managers must be up before anything is read, and the packages must
 * have arrived, or restaurants would be missing from the list.
 */
#include "driver/shifts/Venue.h"

#include <algorithm>

#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"
#include "economy/upgrades/UpgradeData.h"
#include "engine/content/Resources.h"
#include "framework/profile/PlayerManager.h"
#include "levels/LevelManager.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/Recipe.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"
#include "services/packages/AssetsManager.h"

namespace {

Upgradable ReadItem(const Ref<UpgradeData>& table) {
    Upgradable item{table->itemId, table->opensAtLevel, table->upgradeCost};
    // The prices stay empty for a table that is of neither kind.
    if (const auto stock = table.As<ContainerData>()) item.prices = stock->itemCost;
    if (const auto special = table.As<SpecialFoodItemData>()) item.prices = special->itemCost;
    return item;
}

MenuEntry ReadEntry(OrderItem item, const FoodData& foods) {
    const FoodItem& dish = *foods.foodItems[item.foodID];
    MenuEntry entry{.item = item, .spelling = SpellOrder({{item}}, foods)};
    // The type of its upgrade table is what tells a dish from a machine.
    entry.comesFromMachine = dish.upgradeData.As<SpecialFoodItemData>() != nullptr;
    const auto add = [&entry](const Eatable& part) {
        entry.kinds.emplace_back(part.ClassName());
        entry.itemIds.push_back(part.upgradeData->itemId);
        // An order can be made only once all its parts are open: a dish from level 1 with an
        // ingredient from level 4 opens at 4.
        entry.opensAtLevel = std::max(entry.opensAtLevel, part.upgradeData->opensAtLevel);
    };
    // The dish goes first, so the front of `kinds` and `itemIds` is always the dish and the rest
    // are its ingredients.
    add(dish);
    for (const Ref<Ingredient>& ingredient : dish.recipes[item.reciepeIndex]->ingredients) add(*ingredient);
    return entry;
}

void ReadKitchen(Venue& venue, const RestaurantConfig& restaurant) {
    for (const Ref<UpgradeData>& table : LoadUpgrades(restaurant)->upgradesData) venue.items.push_back(ReadItem(table));
    const FoodData& foods = *LoadFoods(restaurant);
    for (int food = 0; food < std::ssize(foods.foodItems); ++food) {
        // Each recipe of a dish becomes an entry of its own, identified by the two indices that an
        // `OrderItem` holds.
        for (int recipe = 0; recipe < std::ssize(foods.foodItems[food]->recipes); ++recipe) {
            venue.menu.push_back(ReadEntry({food, recipe}, foods));
        }
    }
}

void ReadLevels(Venue& venue) {
    const Region& region = LevelManager::instance->Regions().at(venue.region);
    for (int level = venue.firstLevel; level <= venue.lastLevel; ++level) {
        // Levels and shifts count from 1 here but from 0 in the game's tables: level 11 is element
        // 10, and a `ticketOnIndex` of 2 makes shift 3 the key shift.
        const LevelData& data = region.levelsData.at(level - 1);
        venue.keyShifts[level] = data.ticketOnIndex + 1;
        for (int shift = 1; shift <= SHIFTS_PER_LEVEL; ++shift) {
            const std::string path = LevelConfig::PathOf(data.subLevelData.at(shift - 1).levelConfigID);
            const auto config = Resources::Shipped().Find<LevelConfig>(path);
            // A shift without a file gets no entry, so an empty map means that nothing has been
            // drafted for the restaurant.
            if (config) venue.shifts[{level, shift}] = ShiftSheet::Of(*config);
        }
    }
}

/// A player has at hand only the packages of the region where they are; the others come from the bucket as a switch
/// into their region would fetch them. Restaurants that have no package yet are passed over.
void FetchEveryPackage(Driver& game) {
    AssetsManager& packages = *AssetsManager::instance;
    std::vector<std::string> missing;
    for (const RestaurantConfigHolder& region : RestaurantManager::instance->data->restaurantConfigsPerRegion) {
        for (const Ref<RestaurantConfig>& restaurant : region.configs) {
            const std::string& id = restaurant->restaurantID;
            // Asking for the address first keeps restaurants without a package out of the request.
            if (!IsAtHand(*restaurant) && !packages.GetRestaurantUrl(id).empty()) missing.push_back(id);
        }
    }
    if (missing.empty()) return;
    packages.LoadOrDownloadRestaurant(missing);
    // Downloads advance while the game runs its frames, so the wait goes through the driver.
    game.WaitUntil(
        [&] { return std::ranges::none_of(missing, [&](const auto& id) { return packages.IsComing(id); }); });
}

}  // namespace

std::vector<Venue> Venue::AllOfRunningGame(bool withUndrafted) {
    const RegionDataObject& table = *LevelManager::instance->regionDataObject;
    std::vector<Venue> venues;
    for (int region = 0; region < table.numberOfRegions; ++region) {
        const RestaurantConfigHolder& holder = RestaurantManager::instance->HolderOf(region);
        for (int index = 0; index < std::ssize(holder.configs); ++index) {
            const RestaurantConfig& restaurant = *holder.configs[index];
            // A restaurant whose upgrades cannot be found is not at hand and has nothing to read.
            if (!FindUpgrades(restaurant)) continue;
            // With 10 levels before this restaurant and 20 before the next, it spans levels 11 to
            // 20 of its region.
            venues.push_back({.id = restaurant.restaurantID,
                              .region = region,
                              .firstLevel = holder.LevelsBefore(index) + 1,
                              .lastLevel = holder.LevelsBefore(index + 1),
                              .levelsInEarlierRegions = table.LevelsBefore(region)});
            ReadKitchen(venues.back(), restaurant);
            ReadLevels(venues.back());
            // Whether there are any shifts is known only after reading, so the venue is added
            // first and taken out again if it has none.
            if (venues.back().shifts.empty() && !withUndrafted) venues.pop_back();
        }
    }
    return venues;
}

std::vector<Venue> Venue::All(bool withUndrafted) {
    Driver game;
    PreparedPlayer{}.Launch(game);
    FetchEveryPackage(game);
    std::vector<Venue> venues = AllOfRunningGame(withUndrafted);
    // Only the first restaurant gets the new player's coins. This has to be read while the local
    // game still runs, as it closes on return.
    venues.at(0).startingCoins = PlayerManager::instance->SecondaryCurrency();
    return venues;
}
