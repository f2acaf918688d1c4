#pragma once

#include "play/kitchen/RestaurantItem.h"

class Eatable;
class FoodItem;

/// Hands out a copy of one raw food or ingredient at every tap.
class Container : public RestaurantItem {
public:
    Ref<Eatable> eatableTemplate;
    /// The price of what it hands out, at the player's upgrade level.
    int cost = 0;

    void Initialize() override;
    /// What a tap does.
    virtual void OnClickAction() {}

    void Describe(Fields& fields) override;

protected:
    void OnPointerDown() override { OnClickAction(); }
    /// A fresh copy at the container's price, for a container whose template is a dish.
    Ref<FoodItem> TakeDish() const;
};
