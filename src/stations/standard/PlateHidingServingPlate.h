#pragma once

#include "play/kitchen/FoodItem.h"
#include "play/kitchen/ServingPlate.h"

/// A serving plate that stands in for the dish's own plate until a customer takes the dish.
class PlateHidingServingPlate : public ServingPlate {
public:
    void ServeOnPlate(FoodItem& item, std::function<void()> action = {}) override {
        ServingPlate::ServeOnPlate(item, std::move(action));
        item.HideOwnPlate();
    }
};
