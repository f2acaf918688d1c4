/*
 * Builds a dish up from ingredients and keeps its price, name and looks in step.
 * `CanAddIngredient` asks the ingredient's rules, attaches it, adds its price, sorts the list and
 * then names the dish by its recipes. `Reset` undoes all this so that the pooled copy can serve
 * again, and `DeSpawnSelf` calls it before handing the object back.
 */
#include "play/kitchen/FoodItem.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "framework/motion/ItemAnimation.h"
#include "levels/data/Recipe.h"
#include "play/kitchen/Ingredient.h"

void FoodItem::Describe(Fields& fields) {
    Eatable::Describe(fields);
    REQUIRED_FIELDS(recipes, squeezeAnimation, sortingGroup);
    FIELDS(foodPriority, hasPlate, plate, scale, foodId, reciepeID);
}

void FoodItem::Validate() {
    if (recipes.empty()) throw ContentError("a dish needs a recipe");
    if (hasPlate && !plate) throw ContentError("hasPlate is on, but there is no plate");
}

void FoodItem::Awake() {
    dishCost = itemCost;
    restingOrder = sortingGroup->sortingOrder;
}

bool FoodItem::CanAddIngredient(Ingredient& item) {
    if (!item.CanBeAddedTo(*this)) return false;
    Attach(item);
    dishCost += item.itemCost;
    // Sorting comes before naming, because `CompareIngredients` matches position by position.
    Ingredient::SortByKind(ingredients);
    SetFoodName();
    OnIngredientAdded();
    return true;
}

void FoodItem::Attach(Ingredient& item) {
    ingredients.push_back(&item);
    item.Object().SetParent(&squeezeAnimation->Object());
    item.Object().SetLocalPosition(Vec2(0));
    item.Object().SetLocalScale(1);
}

// Starts from the base name of the first recipe, which is why `Validate` turns away a dish without
// any. If several recipes match, the last one gives the name.
void FoodItem::SetFoodName() {
    foodItemName = recipes.front()->baseName;
    for (const Ref<Recipe>& recipe : recipes) {
        if (CompareIngredients(recipe->ingredients)) foodItemName = recipe->name;
    }
}

// The counts must agree too: a recipe of two kinds does not match a dish that holds those two and
// a third.
bool FoodItem::CompareIngredients(const std::vector<Ref<Ingredient>>& recipeIngredients) const {
    return std::ranges::equal(recipeIngredients, ingredients,
                              [](const auto& wanted, const auto& held) { return wanted->IsSameKindAs(*held); });
}

void FoodItem::GeneratePlate(int orderNo) {
    if (!hasPlate) return;
    // A dish that was laid out ready brings its plate along.
    if (!thisPlate) thisPlate = Pool::Spawn(plate, &Object());
    thisPlate->SetLocalScale(1);
    thisPlate->GetComponent<SpriteRenderer>()->sortingOrder = orderNo;
}

void FoodItem::HideOwnPlate() {
    if (thisPlate) thisPlate->SetActive(false);
}

void FoodItem::Reset() {
    // The list has to be empty before `SetFoodName` reads it, or the dish would keep the name of
    // its last recipe.
    DeSpawnAllIngredients();
    SetOnPlateSprite();
    SetFoodName();
    Object().SetParent(nullptr);
    Object().SetLocalScale(1);
    SetDrawOrder(restingOrder);
    dishCost = itemCost;
    // Clears the reference as the plate goes back, so that the next `GeneratePlate` spawns one
    // instead of using a plate that lies in the pool.
    if (thisPlate) Pool::Recycle(*std::exchange(thisPlate, nullptr));
}

void FoodItem::DeSpawnAllIngredients() {
    for (const Ref<Ingredient>& ingredient : ingredients) ingredient->DeSpawnSelf();
    ingredients.clear();
}

void FoodItem::DeSpawnSelf() {
    Reset();
    Pool::Recycle(Object());
}

void FoodItem::SetFoodSprite(Sprite sprite) { spriteRenderer->sprite = std::move(sprite); }

void FoodItem::SetDrawOrder(int order) { sortingGroup->sortingOrder = order; }

void FoodItem::PlaySqueezeAnimation() { squeezeAnimation->SetEnabled(true); }
