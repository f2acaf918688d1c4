/*
 * Loads the price label template on enabling, then creates the selected restaurant's shop in
 * Start, so the template is in place before the shop exists. The first loader to wake keeps the
 * shared Instance.
 */
#include "economy/upgrades/shop/ShopLoader.h"

#include "economy/upgrades/shop/ShopItemUpgradeValue.h"
#include "economy/upgrades/shop/ShopView.h"
#include "engine/content/Resources.h"
#include "engine/scene/Templates.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/restaurants/RestaurantManager.h"

REGISTER_COMPONENTS(ShopLoader);

void ShopLoader::Awake() {
    if (!Instance) Instance = this;
}

void ShopLoader::OnEnable() {
    upgradeItemGo = Resources::Shipped().Load<ShopItemUpgradeValue>("Shops/ShopItem-UpgradeValue");
}

void ShopLoader::Start() {
    const std::string path = ShopView::FOLDER + RestaurantManager::instance->GetShopName();
    Instantiate(SelectedRestaurantResources().Load<ShopView>(path), &Object());
}
