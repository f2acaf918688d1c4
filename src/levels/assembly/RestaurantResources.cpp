#include "levels/assembly/RestaurantResources.h"

#include "economy/upgrades/UpgradeData.h"
#include "engine/content/Resources.h"
#include "levels/assembly/MainLoader.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "play/kitchen/FoodData.h"
#include "services/packages/AssetsManager.h"
#include "services/packages/InternetFailPopUp.h"

namespace {

std::string UpgradesPath(const RestaurantConfig& restaurant) {
    return RestaurantUpgradesData::FOLDER + restaurant.upgradesDataName;
}

}  // namespace

bool IsAtHand(const RestaurantConfig& restaurant) {
    return !restaurant.isDownloadable || AssetsManager::instance->IsAssetLoaded(restaurant.restaurantID);
}

bool EnsureAtHand(const RestaurantConfig& restaurant, std::function<void()> goOn) {
    if (IsAtHand(restaurant)) return true;
    AssetsManager& packages = *AssetsManager::instance;
    if (packages.IsComing(restaurant.restaurantID)) {
        packages.AwaitArrival(restaurant.restaurantID, std::move(goOn));
    } else {
        InternetFailPopUp::ShowAfterTap();
    }
    return false;
}

Resources& ResourcesOf(const RestaurantConfig& restaurant) {
    if (!restaurant.isDownloadable || !IsAtHand(restaurant)) return Resources::Shipped();
    return AssetsManager::instance->_assetBundles.at(restaurant.restaurantID)->Contents();
}

Ref<MainLoader> LoadKitchenTemplate(const RestaurantConfig& restaurant) {
    return ResourcesOf(restaurant).Load<MainLoader>(MainLoader::FOLDER + restaurant.restaurantName);
}

Ref<FoodData> LoadFoods(const RestaurantConfig& restaurant) {
    return ResourcesOf(restaurant).Load<FoodData>(FoodData::FOLDER + restaurant.foodConfigName);
}

Ref<RestaurantUpgradesData> LoadUpgrades(const RestaurantConfig& restaurant) {
    return ResourcesOf(restaurant).Load<RestaurantUpgradesData>(UpgradesPath(restaurant));
}

Ref<RestaurantUpgradesData> FindUpgrades(const RestaurantConfig& restaurant) {
    return ResourcesOf(restaurant).Find<RestaurantUpgradesData>(UpgradesPath(restaurant));
}
