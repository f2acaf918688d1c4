#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FoodItem;
struct OrderItem;

/// Holds the foods of the restaurant being played, and builds the pictures of ordered dishes.
class FoodManager final : public Component {
public:
    static inline Ref<FoodManager> instance;

    std::vector<Ref<FoodItem>> foodItems;

    void LoadFoodData();
    /// The template.
    Ref<FoodItem> GetFood(int foodIndex) const { return foodItems.at(foodIndex); }
    /// A pooled copy, made up as the recipe says. The caller places it, and ends it with `DeSpawnSelf`.
    Ref<FoodItem> GetDish(const OrderItem& order) const;
    /// The same for any food's template, with its plate at that sorting order.
    static Ref<FoodItem> MakeDish(FoodItem& food, int recipeIndex, int plateOrder);
    int GetFoodCost(int foodID, int recipeIndex) const;

protected:
    void Awake() override;
};
