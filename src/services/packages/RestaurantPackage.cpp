#include "services/packages/RestaurantPackage.h"

#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/shop/ShopView.h"
#include "engine/content/ContentCheck.h"
#include "levels/assembly/MainLoader.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "play/kitchen/FoodData.h"

RestaurantPackage::RestaurantPackage(std::unique_ptr<ResourceSource> source)
    : files(std::move(source)), resources(*files, &Resources::Shipped()) {
    const std::vector<ContentProblem> problems = CheckContent(resources);
    if (!problems.empty()) throw ContentError(problems.front().message).Within(problems.front().document);
}

RestaurantPackage::RestaurantPackage(std::unique_ptr<ResourceSource> source, const RestaurantConfig& restaurant)
    : RestaurantPackage(std::move(source)) {
    resources.Load<MainLoader>(MainLoader::FOLDER + restaurant.restaurantName);
    resources.Load<FoodData>(FoodData::FOLDER + restaurant.foodConfigName);
    resources.Load<RestaurantUpgradesData>(RestaurantUpgradesData::FOLDER + restaurant.upgradesDataName);
    resources.Load<ShopView>(ShopView::FOLDER + restaurant.shopName);
}
