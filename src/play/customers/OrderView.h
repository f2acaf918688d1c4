#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FoodItem;

/// The bubble beside a customer, with a picture of each dish that is still wanted.
class OrderView final : public Component {
public:
    /// The slots that hold the pictures.
    std::vector<Ref<SceneObject>> orderViewPositions;
    /// Where the occupied slots go when there are one, two or three dishes.
    std::vector<Ref<SceneObject>> singleItem;
    std::vector<Ref<SceneObject>> doubleItem;
    std::vector<Ref<SceneObject>> trippleItem;
    /// The bubble's outline, and its height for one, two and three dishes.
    Ref<SceneObject> frame;
    std::vector<float> frameHeights;
    int pictureSortingOrder = 0;
    /// The number of dishes; while an order is being dealt, also the next slot to fill.
    int foodItemsIndex = 0;

    void AddOrder(FoodItem& food);
    /// Closes the bubble up around the dishes that are left.
    void ReArrangeOrder();
    void Reset() { foodItemsIndex = 0; }

    void Describe(Fields& fields) override;
};

/// Marks the place of the orders in the restaurant scene; the `CustomersManager` deals them.
class OrderManager final : public Component {};
