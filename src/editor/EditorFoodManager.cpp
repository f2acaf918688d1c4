/*
 * Makes the dish pictures that the level editor shows and fits them into its interface.
 * `LoadFoodData` has to run first, as it fills the list that `GetAllDishes` and `GetAllFoods`
 * walk. Both build their copies through `GetFoodItem`, which adds the ids to what `GetDish` makes;
 * `PlaceIn` then sizes and centres a copy within a given place.
 */
#include "editor/EditorFoodManager.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/draw/Visual.h"
#include "engine/input/TapArea.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/TutorialOccasions.h"
#include "levels/rules/CheckedShift.h"
#include "play/customers/Order.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/FoodManager.h"

REGISTER_COMPONENTS(EditorFoodManager);

void EditorFoodManager::Describe(Fields& fields) { FIELDS(drawOrder); }

void EditorFoodManager::LoadFoodData(const RestaurantConfig& menuOf) {
    // Only the address is kept, so the configuration must outlive its use here.
    restaurant = &menuOf;
    foodItems = LoadFoods(menuOf)->foodItems;
}

Ref<FoodItem> EditorFoodManager::GetFoodItem(int foodId, int reciepe) const {
    const Ref<FoodItem> dish = GetDish({foodId, reciepe});
    // `WhyNotOrderedAt` reads these ids back from the copy to find its food and recipe.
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

void EditorFoodManager::PlaceIn(FoodItem& dish, SceneObject& place) {
    SceneObject& object = dish.Object();
    object.SetParent(&place, false);
    object.SetLocalPosition(Vec2(0));
    // Set to full size before measuring, because the shrink factor below is relative to these
    // bounds.
    object.SetLocalScale(100 * dish.scale);
    const std::optional<Rect> drawn = DrawnBounds(object);
    // With nothing drawn or a place without size, the dish keeps its full scale at the place's
    // origin. The check also keeps the division below from dividing by zero.
    if (!drawn || place.Size() == Vec2(0) || drawn->Size().x <= 0 || drawn->Size().y <= 0) return;
    const Rect room = place.WorldRect();
    const Vec2 share = room.Size() / drawn->Size();
    // Takes the tighter direction and never enlarges: a picture of 100 by 120 in a room of 80 by
    // 60 has shares of 0.8 and 0.5, so it shrinks by 0.5.
    const float shrink = std::min({1.f, share.x, share.y});
    object.SetLocalScale(object.LocalScale() * shrink);
    // A straw or a skewer can reach out further on one side than the other: the picture, not the dish, is centred.
    object.SetPosition(room.Centre() - (drawn->Centre() - object.Position()) * shrink);
}

std::vector<std::string> EditorFoodManager::WhyNotOrderedAt(const FoodItem& copy, ShiftNumber number) const {
    return WhyNotOrdered(TutorialOccasions::Shipped().occasions, *GetFood(copy.foodId), copy.reciepeID, number);
}

// A food's position in the list serves as its id. Three foods with 2, 1 and 3 recipes give six
// dishes, grouped by food.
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
    // Recipe 0 stands for the whole food.
    for (int food = 0; food < std::ssize(foodItems); ++food) dishes.push_back(GetFoodItem(food, 0));
    return dishes;
}
