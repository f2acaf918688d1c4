#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class FoodItem;
class Ingredient;
class ServingPlate;

/// A set of serving plates, which are tried in their order.
class ServingPlateHandler final : public Component {
public:
    std::vector<Ref<ServingPlate>> servingPlates;

    /// False when every plate is full; the caller then still has the dish.
    bool IfFreeThenPlaceOnPlate(FoodItem& item, std::function<void()> onServedAction = {});
    /// False when no dish accepts the ingredient; the caller then still has it.
    bool AddIngredient(Ingredient& item);
    void PlaceFoodOnPlate(FoodItem& foodItem, ServingPlate& plate, std::function<void()> onServedAction = {});

    void Describe(Fields& fields) override;
};
