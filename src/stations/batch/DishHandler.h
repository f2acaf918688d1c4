#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class BatchDish;
class Eatable;
class FoodItem;

using DishRow = std::vector<Ref<BatchDish>>;

/// A plain copy of a dish's template, at that price.
Ref<FoodItem> FreshFood(Ref<Eatable> item, int itemCost);

/// The tap area over a row of dishes, which serves the first whose food is ready. A family whose row differs only in
/// its dishes is this class, or a subclass, under its own name: `REGISTER_DISH_ROW` gives the name of the list's
/// field and the class of its dishes.
class DishHandler : public Component {
public:
    /// In the order of filling and serving.
    DishRow dishes;

    virtual DishRow Dishes() const { return dishes; }
    /// What a tap does.
    virtual void OnClicked();
    /// Puts a cooked food into every dish that needs one.
    void LoadDishes(Ref<Eatable> item, int itemCost);
    /// The number of empty dishes.
    int GetNoEmptyDishes() const;

    void Describe(Fields& fields) override;

    /// Makes `name` a row whose list is the field `list`, of dishes of the class `dish`.
    template <class Shared>
    static bool RegisterRow(std::string_view name, std::string_view list, std::string_view dish) {
        AddRow(name, list, dish);
        return ComponentType::RegisterNames<Shared>(name);
    }

protected:
    void OnPointerDown() override { OnClicked(); }
    void Validate() override;

private:
    static void AddRow(std::string_view name, std::string_view list, std::string_view dish);
};

/// Names a row of `Shared`, whose list is the field `list` of `Dish`es; see `DishHandler`.
#define REGISTER_DISH_ROW(Shared, Name, list, Dish) \
    static const bool ENGINE_PASTE(REGISTERED_, __LINE__) = DishHandler::RegisterRow<Shared>(#Name, #list, #Dish)
