/*
 * Answers whether a food holds a given kind of ingredient, and keeps ingredient lists in a fixed
 * order. The checks on a dish pass its list to the private overloads, which end in `IsAmong`, so a
 * dish and a bare list follow the same rules.
 */
#include "play/kitchen/Ingredient.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "play/kitchen/FoodItem.h"

void Ingredient::Describe(Fields& fields) {
    Eatable::Describe(fields);
    FIELDS(orderIndex, requiredIngredients, notMixableWithIngredients);
}

bool Ingredient::IsAmong(const std::vector<Ref<Ingredient>>& ingredients) const {
    return std::ranges::any_of(ingredients, [this](const auto& other) { return IsSameKindAs(*other); });
}

bool Ingredient::CanMixWithFood(const FoodItem& food, const Ingredient& notMixableIngredient) {
    return CanMixWithFood(food.ingredients, notMixableIngredient);
}

bool Ingredient::HasRequiredIngredientIn(const FoodItem& food, const Ingredient& requiredIngredient) {
    return HasRequiredIngredientIn(food.ingredients, requiredIngredient);
}

// The key is the class name that `IsSameKindAs` compares, so two lists of the same distinct kinds
// end up in the same order.
void Ingredient::SortByKind(std::vector<Ref<Ingredient>>& ingredients) {
    std::ranges::sort(ingredients, {}, [](const Ref<Ingredient>& each) { return each->ClassName(); });
}

void Ingredient::SetSpriteOrderInLayerIndex(int order) { spriteRenderer->sortingOrder = order; }

int Ingredient::GetSpriteOrderInLayerIndex() const { return spriteRenderer->sortingOrder; }

void Ingredient::DeSpawnSelf() { Pool::Recycle(Object()); }
