/*
 * Finds the restaurant that serves a level by running sums over levelsPerRestaurant, and tells the
 * loader which fields the config types have.
 */
#include "levels/restaurants/RestaurantConfig.h"

#include <numeric>

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(RestaurantConfig, RestaurantConfigData);

void RestaurantConfig::Describe(Fields& fields) {
    REQUIRED_FIELDS(restaurantID, restaurantName, foodConfigName, shopName, upgradesDataName);
    FIELDS(isDownloadable, diskRestaurantPath);
}

void RestaurantConfigHolder::Describe(Fields& fields) { REQUIRED_FIELDS(regionName, levelsPerRestaurant, configs); }

void RestaurantConfigData::Describe(Fields& fields) { REQUIRED_FIELDS(restaurantConfigsPerRegion); }

int RestaurantConfigHolder::RestaurantOfLevel(int levelNo) const {
    // With runs of 10 and 20 levels, level 10 gives 0, level 11 gives 1, and level 31 gives 2, one
    // past the last restaurant.
    int restaurant = 0;
    while (restaurant < std::ssize(levelsPerRestaurant) && LevelsBefore(restaurant + 1) < levelNo) ++restaurant;
    return restaurant;
}

int RestaurantConfigHolder::LevelsBefore(int restaurantIndex) const {
    // The index may equal the number of restaurants, which gives the whole sum, but must not
    // exceed it, or the range runs past the end.
    return std::accumulate(levelsPerRestaurant.begin(), levelsPerRestaurant.begin() + restaurantIndex, 0);
}
