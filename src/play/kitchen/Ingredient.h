#pragma once

#include <algorithm>
#include <vector>

#include "play/kitchen/Eatable.h"

class FoodItem;

/// An addition to a dish. Its class is its kind: dishes compare and sort their ingredients by class name.
class Ingredient : public Eatable {
public:
    /// Its usual sorting order within the dish.
    int orderIndex = 0;
    std::vector<Ref<Ingredient>> requiredIngredients;
    std::vector<Ref<Ingredient>> notMixableWithIngredients;

    bool IsSameKindAs(const Ingredient& other) const { return ClassName() == other.ClassName(); }
    /// Whether the dish may take it: no second of its kind, none that it does not mix with, all that it needs. Only
    /// its own two lists count, not those of the ingredients on the dish.
    bool CanBeAddedTo(const FoodItem& item) const { return Admits(item); }
    /// The same, of a dish that would hold these.
    bool CanJoin(const std::vector<Ref<Ingredient>>& present) const { return Admits(present); }
    /// Whether the food holds nothing of that kind.
    static bool CanMixWithFood(const FoodItem& food, const Ingredient& notMixableIngredient);
    /// Whether the food holds one of that kind.
    static bool HasRequiredIngredientIn(const FoodItem& food, const Ingredient& requiredIngredient);
    /// The order in which dishes and recipes list their ingredients.
    static void SortByKind(std::vector<Ref<Ingredient>>& ingredients);

    void SetSpriteOrderInLayerIndex(int order);
    int GetSpriteOrderInLayerIndex() const;
    void SetSpriteOrderInLayerDefault() { SetSpriteOrderInLayerIndex(orderIndex); }

    void DeSpawnSelf() override;
    void Describe(Fields& fields) override;

private:
    bool IsAmong(const std::vector<Ref<Ingredient>>& ingredients) const;
    // What the rules ask of ingredients that lie on no dish.
    static bool CanMixWithFood(const std::vector<Ref<Ingredient>>& present, const Ingredient& notMixableIngredient) {
        return !notMixableIngredient.IsAmong(present);
    }
    static bool HasRequiredIngredientIn(const std::vector<Ref<Ingredient>>& present,
                                        const Ingredient& requiredIngredient) {
        return requiredIngredient.IsAmong(present);
    }
    /// The rules, of a dish or of the ingredients that it would hold.
    template <class Dish>
    bool Admits(const Dish& dish) const;
};

template <class Dish>
bool Ingredient::Admits(const Dish& dish) const {
    const auto mixes = [&](const Ref<Ingredient>& kind) { return CanMixWithFood(dish, *kind); };
    const auto isThere = [&](const Ref<Ingredient>& kind) { return HasRequiredIngredientIn(dish, *kind); };
    return !HasRequiredIngredientIn(dish, *this) && std::ranges::all_of(notMixableWithIngredients, mixes) &&
           std::ranges::all_of(requiredIngredients, isThere);
}
