#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

class FoodItem;
class Text;
class EditorOrderButton;

/// One order as a card: up to three dishes, each on a button that opens the panel to change it, and what the order
/// pays at each of the three upgrade levels.
class EditorOrder final : public Component {
public:
    static constexpr int MOST_DISHES = 3;

    Ref<Text> orderNo;
    Ref<Text> costTotalText;
    std::vector<Ref<FoodItem>> foodItems;
    std::vector<Ref<EditorOrderButton>> buttons;
    std::array<int, 3> foodCosts{};

    /// False when the card holds three dishes already.
    bool AddFoodItem(FoodItem& item);
    /// Puts the dish in place of the one at `index`, which ends.
    void ReplaceFoodItem(int index, FoodItem& item);
    void ReMoveOrder(int index);
    /// Sorts, places and prices the dishes.
    void ArrangeOrderers();
    /// Places and prices them in the order they are in, as a file holds them.
    void PlaceDishes();
    void SortByNoOfToppings();
    void SortByFoodPriority();
    void LoadFoodCosts(int index, const FoodItem& item);
    void HandleMainItemCost(const FoodItem& item);
    void HandleSideDishAndDrinkCost(const FoodItem& item);
    void HandleIngredientTotal(const FoodItem& item);
    void PrintTotalCost();
    int GetTotalCost(int index) const { return foodCosts.at(index); }
    /// A card's dishes keep the drawing order that they were given as rows.
    void DecreaseFoodSpriteOrder(FoodItem& /*item*/) {}
    /// Ends the dishes' pictures.
    void Clear();

    void Describe(Fields& fields) override;
};

/// One dish place of a card.
class EditorOrderButton final : public Component {
public:
    Ref<EditorOrder> editorOrder;
    int index = 0;

    void OnClicked();

    void Describe(Fields& fields) override;
};
