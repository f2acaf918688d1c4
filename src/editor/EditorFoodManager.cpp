#include "editor/EditorFoodManager.h"

#include "engine/content/Fields.h"
#include "engine/input/TapArea.h"
#include "levels/assembly/RestaurantResources.h"
#include "play/customers/Order.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/FoodManager.h"

REGISTER_COMPONENTS(EditorFoodManager);

void EditorFoodManager::Describe(Fields& fields) { FIELDS(drawOrder); }

void EditorFoodManager::LoadFoodData(const RestaurantConfig& menuOf) {
    restaurant = &menuOf;
    foodItems = LoadFoods(menuOf)->foodItems;
}

Ref<FoodItem> EditorFoodManager::GetFoodItem(int foodId, int reciepe) const {
    const Ref<FoodItem> dish = GetDish({foodId, reciepe});
    dish->foodId = foodId;
    dish->reciepeID = reciepe;
    return dish;
}

Ref<FoodItem> EditorFoodManager::GetDish(const OrderItem& order) const {
    const Ref<FoodItem> dish = FoodManager::MakeDish(*GetFood(order.foodID), order.reciepeIndex, 1);
    dish->SetDrawOrder(drawOrder);
    // A picture here: presses go to the button or row beneath it.
    for (const Ref<TapArea>& area : dish->Object().GetComponentsInChildren<TapArea>()) area->SetEnabled(false);
    return dish;
}

std::vector<Ref<FoodItem>> EditorFoodManager::GetAllDishes() const {
    std::vector<Ref<FoodItem>> dishes;
    for (int food = 0; food < std::ssize(foodItems); ++food) {
        for (int recipe = 0; recipe < std::ssize(foodItems[food]->recipes); ++recipe) {
            dishes.push_back(GetFoodItem(food, recipe));
        }
    }
    return dishes;
}

std::vector<Ref<FoodItem>> EditorFoodManager::GetAllFoods() const {
    std::vector<Ref<FoodItem>> dishes;
    for (int food = 0; food < std::ssize(foodItems); ++food) dishes.push_back(GetFoodItem(food, 0));
    return dishes;
}
