#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BatchDish;
class Eatable;
class FoodItem;

using DishRow = std::vector<Ref<BatchDish>>;

/// A plain copy of a dish's template, at that price.
Ref<FoodItem> FreshFood(Ref<Eatable> item, int itemCost);

/// The tap area over a row of dishes, which serves the first whose food is ready.
class DishHandler : public Component {
public:
    /// In the order of filling and serving.
    virtual DishRow Dishes() const = 0;
    /// What a tap does.
    virtual void OnClicked();
    /// Puts a cooked food into every dish that needs one.
    void LoadDishes(Ref<Eatable> item, int itemCost);
    /// The number of empty dishes.
    int GetNoEmptyDishes() const;

protected:
    void OnPointerDown() override { OnClicked(); }
};
