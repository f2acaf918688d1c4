#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

class FoodData;
class MainLoader;
class Resources;
class RestaurantConfig;
class RestaurantUpgradesData;

/// Whether it is shipped with the game, or its package is loaded.
bool IsAtHand(const RestaurantConfig& restaurant);
/// The same. When it is not, `goOn` runs once its package has come, behind the loading view; the offline popup
/// shows when it does not come.
bool EnsureAtHand(const RestaurantConfig& restaurant, std::function<void()> goOn);

/// Where a restaurant's assets are: in its loaded package when it is a downloaded one, else among the shipped
/// resources.
Resources& ResourcesOf(const RestaurantConfig& restaurant);
/// The same for the restaurant that `RestaurantManager` has selected, as it tells whether that one is downloaded and
/// under which id its package is.
Resources& SelectedRestaurantResources();

// Each of these throws a `ContentError` when the asset is not there.
Ref<MainLoader> LoadKitchenTemplate(const RestaurantConfig& restaurant);
Ref<FoodData> LoadFoods(const RestaurantConfig& restaurant);
// Those of the selected restaurant, named by `RestaurantManager`.
Ref<MainLoader> LoadKitchenTemplate();
Ref<FoodData> LoadFoods();
Ref<RestaurantUpgradesData> LoadUpgrades(const RestaurantConfig& restaurant);
/// Empty when the table is not there, as before the restaurant's package has been downloaded.
Ref<RestaurantUpgradesData> FindUpgrades(const RestaurantConfig& restaurant);
