#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// The names under which one restaurant's assets are found, among the shipped resources or in its package.
class RestaurantConfig final : public DataAsset {
public:
    /// Also the key of its package.
    std::string restaurantID;
    std::string restaurantName;
    std::string foodConfigName;
    std::string shopName;
    std::string upgradesDataName;
    bool isDownloadable = false;
    /// The downloaded package's file name, without extension.
    std::string diskRestaurantPath;

    void Describe(Fields& fields) override;
};

/// The restaurants of one region, each serving a run of its levels.
struct RestaurantConfigHolder {
    std::string regionName;
    std::vector<int> levelsPerRestaurant;
    std::vector<Ref<RestaurantConfig>> configs;

    /// For a level number counted from 1; the number of restaurants when none reaches it.
    int RestaurantOfLevel(int levelNo) const;
    /// The number of levels that the earlier restaurants serve.
    int LevelsBefore(int restaurantIndex) const;
    void Describe(Fields& fields);
};

/// Every restaurant of the game, by region.
class RestaurantConfigData final : public DataAsset {
public:
    static constexpr const char* PATH = "Restaurant-Config-Data";

    std::vector<RestaurantConfigHolder> restaurantConfigsPerRegion;

    void Describe(Fields& fields) override;
};
