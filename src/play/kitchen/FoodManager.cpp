/*
 * Looks dishes up by index in the restaurant's food list and builds finished copies of them for
 * orders. `Awake` publishes the instance and loads the list, so lookups need it to have run.
 * `MakeDish` spawns the dish, adds spawned copies of the recipe's ingredients one by one, then
 * sets plate and scale, while `GetFoodCost` needs only the templates.
 */
#include "play/kitchen/FoodManager.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/Recipe.h"
#include "play/customers/Order.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"

REGISTER_COMPONENTS(FoodManager);

namespace {
constexpr int PLATE_ORDER = 5;
}

void FoodManager::Awake() {
    instance = this;
    LoadFoodData();
}

void FoodManager::LoadFoodData() { foodItems = LoadFoods()->foodItems; }

Ref<FoodItem> FoodManager::GetDish(const OrderItem& order) const {
    return MakeDish(*GetFood(order.foodID), order.reciepeIndex, PLATE_ORDER);
}

Ref<FoodItem> FoodManager::MakeDish(FoodItem& food, int recipeIndex, int plateOrder) {
    const Ref<FoodItem> dish = Pool::Spawn(Ref<FoodItem>(&food));
    const Recipe& recipe = *dish->recipes.at(recipeIndex);
    // Named straight from the recipe, since `Attach` leaves the name alone.
    dish->foodItemName = recipe.name;
    dish->SetOnPlateSprite();
    // Put together as the player puts it together, so that it looks like the dish that is served: an ingredient goes in
    // once those that it needs are there, and the dish keeps its ingredients in kind order.
    std::vector<Ref<Ingredient>> waiting = recipe.ingredients;
    const auto isReady = [&](const Ref<Ingredient>& kind) {
        return std::ranges::all_of(kind->requiredIngredients, [&](const Ref<Ingredient>& needed) {
            return Ingredient::HasRequiredIngredientIn(*dish, *needed);
        });
    };
    // Say the list is A, B and A needs B: the first round passes over A and takes B, the second
    // takes A.
    while (!waiting.empty()) {
        auto next = std::ranges::find_if(waiting, isReady);
        // If none is ready, the first goes in regardless. Each round thus takes one out, and the
        // loop ends.
        if (next == waiting.end()) next = waiting.begin();
        const Ref<Ingredient> ingredient = Pool::Spawn(*next);
        waiting.erase(next);
        ingredient->SetOnPlateSprite();
        dish->Attach(*ingredient);
        Ingredient::SortByKind(dish->ingredients);
        dish->OnIngredientAdded();
    }
    dish->GeneratePlate(plateOrder);
    dish->Object().SetLocalScale(dish->scale);
    return dish;
}

// Adds up as `CanAddIngredient` does on a dish in play: a dish at 10 with ingredients at 3 and 2
// comes to 15.
int FoodManager::GetFoodCost(int foodID, int recipeIndex) const {
    const Ref<FoodItem> food = GetFood(foodID);
    int cost = food->itemCost;
    for (const Ref<Ingredient>& ingredient : food->recipes.at(recipeIndex)->ingredients) cost += ingredient->itemCost;
    return cost;
}
