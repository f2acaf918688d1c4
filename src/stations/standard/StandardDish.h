#pragma once

#include "play/kitchen/FoodItem.h"

class ColorLerpWithMainParent;

/// A dish that is cooked on a tool, and flashes a warning while it is about to burn.
class StandardDish : public FoodItem {
public:
    Ref<ColorLerpWithMainParent> burnEffect;

    void Describe(Fields& fields) override;
};
