/*
 * Checks how a dish takes its name and price from what lies on it, and that a dish from the pool
 * carries nothing over from its last use. Dishes, recipes and expected prices come from the
 * FoodManager of an opened kitchen.
 */
#include "engine/scene/Templates.h"
#include "levels/data/Recipe.h"
#include "play/kitchen/FoodManager.h"
#include "play/kitchen/Ingredient.h"
#include "support/Counter.h"
#include "support/KitchenTest.h"

using namespace Counter;

namespace {

using DishTest = KitchenTest;

TEST_F(DishTest, IsNamedByItsLastMatchingRecipeAndPricedByItsIngredients) {
    Open({.level = 8}, {COLA});
    const FoodManager& foods = *FoodManager::instance;
    const Ref<FoodItem> dish = foods.GetDish(PURI);
    const Recipe& onionPuri = *dish->recipes.at(ONION_PURI.reciepeIndex);
    const Ref<Ingredient> onion = onionPuri.ingredients.at(0);
    const Ref<Ingredient> spicyWater = onionPuri.ingredients.at(1);

    // Added against the order in which the recipe lists them.
    EXPECT_TRUE(dish->CanAddIngredient(*Pool::Spawn(spicyWater)));
    EXPECT_TRUE(dish->CanAddIngredient(*Pool::Spawn(onion)));
    // CanAddIngredient does more than answer: a yes also adds the ingredient, which is why name
    // and price have changed here.
    EXPECT_EQ(dish->foodItemName, onionPuri.name);
    EXPECT_EQ(dish->dishCost, foods.GetFoodCost(ONION_PURI.foodID, ONION_PURI.reciepeIndex));

    Recipe& later = *SceneObject::Create("Later Recipe")->AddComponent<Recipe>();
    later.name = "Special";
    later.ingredients = {onion, spicyWater};
    // Now two recipes match the same ingredients, and the later one in the list must win.
    dish->recipes.push_back(&later);
    dish->SetFoodName();
    EXPECT_EQ(dish->foodItemName, "Special");

    // Leaves only the first recipe, which these ingredients do not match, so the name falls back
    // to its baseName.
    dish->recipes.resize(1);
    dish->SetFoodName();
    EXPECT_EQ(dish->foodItemName, dish->recipes.front()->baseName) << "no recipe matches";
}

TEST_F(DishTest, ComesBackFromThePoolPlainAndAtItsPlainPrice) {
    Open({.level = 8}, {COLA});
    const FoodManager& foods = *FoodManager::instance;
    const Ref<FoodItem> used = foods.GetDish(ONION_PURI);
    used->dishCost = 99;
    used->DeSpawnSelf();

    const Ref<FoodItem> dish = Pool::Spawn(foods.GetFood(PURI.foodID));
    // The checks below mean something only if the pool returned the very dish whose price was set
    // to 99.
    ASSERT_EQ(dish, used);
    EXPECT_EQ(dish->foodItemName, "Puri");
    EXPECT_TRUE(dish->ingredients.empty());
    EXPECT_FALSE(dish->thisPlate);
    EXPECT_EQ(dish->dishCost, foods.GetFoodCost(PURI.foodID, PURI.reciepeIndex));
}

}  // namespace
