/*
 * Builds a plain copy of the region and restaurant tables, so that callers can plan by levels
 * without a running game. Read starts a game of its own, because the managers it asks exist as
 * part of one, and the game ends when Read returns. It turns the level counts of the restaurants
 * into ranges over all regions, and looks up which kitchens and shifts are really there. The other
 * two methods work on that copy alone.
 */
#include "driver/Atlas.h"

#include <algorithm>
#include <filesystem>

#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"
#include "engine/content/Resources.h"
#include "levels/LevelManager.h"
#include "levels/assembly/MainLoader.h"
#include "levels/data/LevelConfig.h"
#include "levels/map/RegionLayerData.h"
#include "levels/restaurants/RestaurantManager.h"
#include "platform/files/Installation.h"

namespace {

bool HasKitchen(const RestaurantConfig& config) {
    // A downloadable restaurant is found by its id among the packages, a shipped one by its name
    // among the templates.
    if (config.isDownloadable) return std::filesystem::exists(InstallationFolder() / "packages" / config.restaurantID);
    return Resources::Shipped().Find<MainLoader>(MainLoader::FOLDER + config.restaurantName) != nullptr;
}

bool HasShifts(const ::Region& region, int levelInRegion) {
    // Levels count from 1 and the table from 0. A restaurant whose last level lies beyond the
    // table counts as having no shifts.
    if (levelInRegion < 1 || levelInRegion > std::ssize(region.levelsData)) return false;
    return std::ranges::all_of(region.levelsData[levelInRegion - 1].subLevelData, [](const SubLevelData& shift) {
        return Resources::Shipped().Find<LevelConfig>(LevelConfig::PathOf(shift.levelConfigID)) != nullptr;
    });
}

}  // namespace

Atlas Atlas::Read() {
    Driver game;
    game.Start();
    game.Frames();
    Atlas atlas;
    atlas.reachableRegions = PreparedPlayer::ReachableRegions();
    const RegionDataObject& table = *LevelManager::instance->regionDataObject;
    for (int index = 0; index < table.numberOfRegions; ++index) {
        const RestaurantConfigHolder& holder = RestaurantManager::instance->HolderOf(index);
        const ::Region& levels = table.defaultDataAsset.regions.at(index);
        Atlas::Region& region = atlas.regions.emplace_back();
        region.name = holder.regionName;
        region.hasMap = Resources::Shipped().Find<RegionLayerData>("Regions/" + region.name) != nullptr;
        // If 40 levels come before region 1 and 70 before region 2, region 1 runs from 41 to 70.
        region.firstLevel = table.LevelsBefore(index) + 1;
        region.lastLevel = table.LevelsBefore(index + 1);
        int first = 1;
        // Stops at the shorter list, so a restaurant without a level count is left out, as is a
        // count without a restaurant.
        for (size_t k = 0; k < holder.configs.size() && k < holder.levelsPerRestaurant.size(); ++k) {
            const RestaurantConfig& config = *holder.configs[k];
            // first and last count within the region. In a region that starts at level 41,
            // restaurants of 15 and 25 levels get 1 to 15 and 16 to 40 here, stored as 41 to 55
            // and 56 to 80.
            const int last = first + holder.levelsPerRestaurant[k] - 1;
            // Only the shifts of the restaurant's last level are looked up, and they stand for
            // those of its earlier levels.
            region.restaurants.push_back({.id = config.restaurantID,
                                          .region = index,
                                          .firstLevel = region.firstLevel + first - 1,
                                          .lastLevel = region.firstLevel + last - 1,
                                          .isDownloaded = config.isDownloadable,
                                          .isBuilt = HasKitchen(config) && HasShifts(levels, last)});
            first = last + 1;
        }
        // all_of holds for an empty list, hence the separate test. The region must also have
        // exactly as many level entries as its range has levels. A missing map does not count
        // against it.
        region.isBuilt = !region.restaurants.empty() &&
                         std::ranges::all_of(region.restaurants, &Atlas::Restaurant::isBuilt) &&
                         std::ssize(levels.levelsData) == region.lastLevel - region.firstLevel + 1;
    }
    return atlas;
}

std::vector<Atlas::Restaurant> Atlas::RestaurantsOf(int regionCount) const {
    std::vector<Restaurant> restaurants;
    // A count beyond the table gives all restaurants, and zero or less gives none.
    for (int index = 0; index < regionCount && index < std::ssize(regions); ++index) {
        restaurants.insert(restaurants.end(), regions[index].restaurants.begin(), regions[index].restaurants.end());
    }
    return restaurants;
}

int Atlas::BuiltRegions() const {
    // Counts up to the first unbuilt region: built, built, unbuilt, built gives 2. If none is
    // unbuilt, find returns the end and the result is the full count.
    const auto unbuilt = std::ranges::find(regions, false, &Region::isBuilt);
    return static_cast<int>(unbuilt - regions.begin());
}
