#pragma once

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
    bool CanBeAddedTo(const FoodItem& item) const;
    /// Whether it may join these. Only its own two lists count, not theirs.
    bool CanJoin(const std::vector<Ref<Ingredient>>& present) const;
    static bool CanMixWithFood(const FoodItem& food, const Ingredient& notMixableIngredient);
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
};
