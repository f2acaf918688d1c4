/*
 * Finds a restaurant's assets by joining a folder with a name from its config and looking that
 * path up in one set of resources, either the restaurant's loaded package or the shipped ones. The
 * functions that take a config read everything from it, while those without one ask
 * RestaurantManager and so follow the current selection. EnsureAtHand belongs before any loading,
 * as it can wait for a package that is still on its way.
 */
#include "levels/assembly/RestaurantResources.h"

#include "economy/upgrades/UpgradeData.h"
#include "engine/content/Resources.h"
#include "levels/assembly/MainLoader.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/kitchen/FoodData.h"
#include "services/packages/AssetsManager.h"
#include "services/packages/InternetFailPopUp.h"

namespace {

std::string UpgradesPath(const RestaurantConfig& restaurant) {
    return RestaurantUpgradesData::FOLDER + restaurant.upgradesDataName;
}

bool IsAtHand(bool isDownloadable, const std::string& restaurantID) {
    return !isDownloadable || AssetsManager::instance->IsAssetLoaded(restaurantID);
}

Resources& ResourcesOf(bool isDownloadable, const std::string& restaurantID) {
    // A downloadable restaurant whose package is not loaded falls back to the shipped resources
    // instead of failing here; a later Load throws if the asset is not among them, and a Find
    // comes back empty. The package lookup below runs only once IsAssetLoaded has said yes.
    if (!isDownloadable || !IsAtHand(isDownloadable, restaurantID)) return Resources::Shipped();
    return AssetsManager::instance->_assetBundles.at(restaurantID)->Contents();
}

const RestaurantManager& Selected() { return *RestaurantManager::instance; }

}  // namespace

bool IsAtHand(const RestaurantConfig& restaurant) {
    return IsAtHand(restaurant.isDownloadable, restaurant.restaurantID);
}

bool EnsureAtHand(const RestaurantConfig& restaurant, std::function<void()> goOn) {
    // On true, goOn is dropped without being called, so the caller has to carry on by itself.
    if (IsAtHand(restaurant)) return true;
    AssetsManager& packages = *AssetsManager::instance;
    if (packages.IsComing(restaurant.restaurantID)) {
        packages.AwaitArrival(restaurant.restaurantID, std::move(goOn));
    } else {
        // Nothing is on its way, so goOn is dropped here too and the player only gets the popup.
        InternetFailPopUp::ShowAfterTap();
    }
    return false;
}

Resources& ResourcesOf(const RestaurantConfig& restaurant) {
    return ResourcesOf(restaurant.isDownloadable, restaurant.restaurantID);
}

Resources& SelectedRestaurantResources() {
    return ResourcesOf(Selected().IsRestaurantDownloadable(), Selected().GetRestaurantID());
}

Ref<MainLoader> LoadKitchenTemplate(const RestaurantConfig& restaurant) {
    return ResourcesOf(restaurant).Load<MainLoader>(MainLoader::FOLDER + restaurant.restaurantName);
}

Ref<FoodData> LoadFoods(const RestaurantConfig& restaurant) {
    return ResourcesOf(restaurant).Load<FoodData>(FoodData::FOLDER + restaurant.foodConfigName);
}

Ref<MainLoader> LoadKitchenTemplate() {
    return SelectedRestaurantResources().Load<MainLoader>(MainLoader::FOLDER + Selected().GetRestaurantName());
}

Ref<FoodData> LoadFoods() {
    return SelectedRestaurantResources().Load<FoodData>(FoodData::FOLDER + Selected().GetFoodName());
}

Ref<RestaurantUpgradesData> LoadUpgrades(const RestaurantConfig& restaurant) {
    return ResourcesOf(restaurant).Load<RestaurantUpgradesData>(UpgradesPath(restaurant));
}

Ref<RestaurantUpgradesData> FindUpgrades(const RestaurantConfig& restaurant) {
    return ResourcesOf(restaurant).Find<RestaurantUpgradesData>(UpgradesPath(restaurant));
}
