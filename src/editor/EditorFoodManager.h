#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class FoodItem;
class RestaurantConfig;
struct OrderItem;
struct ShiftNumber;

/// The dishes of the restaurant whose menu the editor shows, as pictures made up as their recipes say.
class EditorFoodManager final : public Component {
public:
    static inline Ref<EditorFoodManager> instance;

    /// The restaurant whose menu is held, and its foods.
    const RestaurantConfig* restaurant = nullptr;
    std::vector<Ref<FoodItem>> foodItems;
    /// Above everything that lies under a dish in the editor.
    int drawOrder = 0;

    void LoadFoodData(const RestaurantConfig& menuOf);
    /// A pooled copy of the food, with its recipe's ingredients on it, that knows its food and recipe. The caller ends
    /// it with `DeSpawnSelf`.
    Ref<FoodItem> GetFoodItem(int foodId, int reciepe) const;
    /// Every recipe of every food, food by food.
    std::vector<Ref<FoodItem>> GetAllDishes() const;
    /// Every food with its first recipe.
    std::vector<Ref<FoodItem>> GetAllFoods() const;
    Ref<FoodItem> GetDish(const OrderItem& order) const;
    /// Puts the dish in the middle of the place, at its size in the kitchen, or smaller where it would not fit the
    /// place's rectangle.
    static void PlaceIn(FoodItem& dish, SceneObject& place);
    Ref<FoodItem> GetFood(int foodIndex) const { return foodItems.at(foodIndex); }
    /// Why the shift may not order the copy's dish yet, in the words of the content build; none when it may.
    std::vector<std::string> WhyNotOrderedAt(const FoodItem& copy, ShiftNumber number) const;

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
};
