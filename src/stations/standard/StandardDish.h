#pragma once

#include "play/kitchen/FoodItem.h"

class ColorLerpWithMainParent;
class FoodCookAlphaAnimation;

/// A dish that is cooked on a tool, and flashes a warning while it is about to burn.
class StandardDish : public FoodItem {
public:
    Ref<ColorLerpWithMainParent> burnEffect;

    void Describe(Fields& fields) override;
};

/// A dish whose raw picture lies over its cooked one and fades in the pan.
class FadingDish : public StandardDish {
public:
    Ref<FoodCookAlphaAnimation> foodCookAlphaAnimation;

    void Describe(Fields& fields) override;
};
