/*
 * Turns region and restaurant indices into package ids and hands these to AssetsManager, which
 * loads, downloads or drops the packages. Restaurants that are not downloadable are left out
 * throughout. The only state kept here is the region to return to, which the offline popup reads
 * on Cancel.
 */
#include "services/packages/RegionHandler.h"

#include "framework/helpers/WrenfoldHelper.h"
#include "levels/LevelManager.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "services/packages/AssetsManager.h"

REGISTER_COMPONENTS(RegionHandler);

namespace {

const std::vector<Ref<RestaurantConfig>>& RestaurantsOf(int regionIndex) {
    // An index out of range throws, so NO_REGION must not get this far.
    return AssetsManager::instance->restaurantConfigData->restaurantConfigsPerRegion.at(regionIndex).configs;
}

std::vector<std::string> PackagesOf(int regionIndex) {
    std::vector<std::string> restaurantIds;
    for (const Ref<RestaurantConfig>& restaurant : RestaurantsOf(regionIndex)) {
        // A region of three restaurants with one downloadable gives one id; a region with none
        // gives an empty list.
        if (restaurant->isDownloadable) restaurantIds.push_back(restaurant->restaurantID);
    }
    return restaurantIds;
}

}  // namespace

void RegionHandler::DownloadRegion(int regionIndex, int returnRegionIndex) {
    // Remembered before the request, so it is in place if the popup opens because of it.
    lastRegionIndex = returnRegionIndex;
    AssetsManager::instance->LoadOrDownloadRestaurant(PackagesOf(regionIndex));
}

void RegionHandler::RequestCurrentRegion() const {
    AssetsManager::instance->LoadOrDownloadRestaurant(CurrentRegionsPackages());
}

void RegionHandler::DownloadNextRestaurant(int regionIndex, int restaurantIndex) const {
    const RestaurantConfig& restaurant = *RestaurantsOf(regionIndex).at(restaurantIndex);
    if (restaurant.isDownloadable) AssetsManager::instance->LoadOrDownloadRestaurant({restaurant.restaurantID});
}

void RegionHandler::UnloadRegion(int regionIndex) const {
    // Ids whose package is not loaded do no harm, as erasing an absent key does nothing.
    for (const std::string& id : PackagesOf(regionIndex)) AssetsManager::instance->UnLoadAsset(id);
}

std::vector<std::string> RegionHandler::CurrentRegionsPackages() const {
    return PackagesOf(LevelManager::instance->GetCurrentRegionIndex());
}

Routine RegionHandler::Wait(float time, std::function<void()> action) {
    return WrenfoldHelper::WaitForSomeNormalTime(time, std::move(action));
}
