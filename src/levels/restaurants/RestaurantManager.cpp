/*
 * Loads the restaurant table in Awake and finds restaurants in it by level number or by index. The
 * region index, the selected config and currentRestaurantNo are set separately, and changing one
 * does not update the others. The region must therefore be set before SetRestaurantConfig, and a
 * config must be selected before the getters without arguments, which dereference it.
 */
#include "levels/restaurants/RestaurantManager.h"

#include "engine/content/Resources.h"
#include "play/kitchen/CookTimer.h"

REGISTER_COMPONENTS(RestaurantManager);

void RestaurantManager::Awake() {
    instance = this;
    data = Resources::Shipped().Load<RestaurantConfigData>(RestaurantConfigData::PATH);
    timerResource = Resources::Shipped().Find<CookTimer>("Restaurants/Timer");
    Initialize();
}

void RestaurantManager::Initialize() {
    // Starts again from zero, so that a repeated call does not count the restaurants twice.
    totalRestaurants = 0;
    for (const RestaurantConfigHolder& holder : data->restaurantConfigsPerRegion) {
        totalRestaurants += static_cast<int>(holder.configs.size());
    }
}

void RestaurantManager::SetRestaurantConfig(int levelNo) {
    if (const Ref<RestaurantConfig> found = GetRestaurantConfig(levelNo)) config = found;
}

void RestaurantManager::SetRestaurantConfigWithRestaurantIndex(int restaurantIndex, int region) {
    // An index out of range throws here, whereas SetRestaurantConfig keeps the old selection.
    config = HolderOf(region).configs.at(restaurantIndex);
}

Ref<RestaurantConfig> RestaurantManager::GetRestaurantConfig(int levelNo) const {
    const RestaurantConfigHolder& holder = HolderOf(regionIndex);
    const int restaurant = holder.RestaurantOfLevel(levelNo);
    // RestaurantOfLevel counts by levelsPerRestaurant, so its result is tested against configs,
    // the list that is indexed here.
    return restaurant < std::ssize(holder.configs) ? holder.configs[restaurant] : nullptr;
}

void RestaurantManager::LoadCurrentRestaurantIndex(int region, int levelNo) {
    // Works on the region passed in and leaves regionIndex and the selected config alone.
    currentRestaurantNo = HolderOf(region).RestaurantOfLevel(levelNo);
}

std::vector<std::string> RestaurantManager::GetAllRegionNames() const {
    std::vector<std::string> names;
    for (const RestaurantConfigHolder& holder : data->restaurantConfigsPerRegion) names.push_back(holder.regionName);
    return names;
}

std::vector<std::string> RestaurantManager::GetAllRestaurantsInRegion(int region) {
    // The selection outlasts the call: a later GetRestaurantConfig looks its level up in this
    // region.
    SetRegionIndex(region);
    std::vector<std::string> names;
    for (const Ref<RestaurantConfig>& each : HolderOf(region).configs) names.push_back(each->restaurantName);
    return names;
}

const std::string& RestaurantManager::GetFoodName(int region, int configNo) {
    SetRegionIndex(region);
    return HolderOf(region).configs.at(configNo)->foodConfigName;
}

const std::string& RestaurantManager::GetRestaurantName(int region, int configNo) {
    SetRegionIndex(region);
    return HolderOf(region).configs.at(configNo)->restaurantName;
}
