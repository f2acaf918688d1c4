#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BatchDish;

using DishRow = std::vector<Ref<BatchDish>>;

/// The tap area over a row of dishes, which serves the first whose food is ready.
class DishHandler : public Component {
public:
    /// In the order of filling and serving.
    virtual DishRow Dishes() const = 0;
    /// What a tap does.
    virtual void OnClicked();
    /// The number of empty dishes.
    int GetNoEmptyDishes() const;

protected:
    void OnPointerDown() override { OnClicked(); }
};
