#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "levels/restaurants/RestaurantConfig.h"

class CookTimer;

/// Knows the restaurants, and which of them is being played or upgraded. Level numbers count from 1 in their region.
class RestaurantManager final : public Component {
public:
    static inline Ref<RestaurantManager> instance;

    Ref<RestaurantConfigData> data;
    /// The template of every station's timer.
    Ref<CookTimer> timerResource;
    /// Picks the loading picture.
    int currentRestaurantNo = 0;
    int totalRestaurants = 0;
    int regionIndex = 0;

    void Initialize();
    void SetRegionIndex(int index) { regionIndex = index; }
    /// Leaves the selection as it is when no restaurant reaches that level.
    void SetRestaurantConfig(int levelNo);
    void SetRestaurantConfigWithRestaurantIndex(int restaurantIndex, int region);
    /// Empty when no restaurant of the selected region reaches that level.
    Ref<RestaurantConfig> GetRestaurantConfig(int levelNo) const;
    void LoadCurrentRestaurantIndex(int region, int levelNo);
    void LoadRestaurantWithRestaurantIndex(int restaurantIndex) { currentRestaurantNo = restaurantIndex; }
    const RestaurantConfigHolder& HolderOf(int region) const { return data->restaurantConfigsPerRegion.at(region); }

    // The selected restaurant.
    const RestaurantConfig& Config() const { return *config; }
    const std::string& GetRestaurantName() const { return config->restaurantName; }
    const std::string& GetRestaurantID() const { return config->restaurantID; }
    bool IsRestaurantDownloadable() const { return config->isDownloadable; }
    const std::string& GetFoodName() const { return config->foodConfigName; }
    const std::string& GetShopName() const { return config->shopName; }

    // For the level editor. Those that take a region also select it.
    std::vector<std::string> GetAllRegionNames() const;
    std::vector<std::string> GetAllRestaurantsInRegion(int region);
    const std::string& GetFoodName(int region, int configNo);
    const std::string& GetRestaurantName(int region, int configNo);

protected:
    void Awake() override;

private:
    Ref<RestaurantConfig> config;
};
