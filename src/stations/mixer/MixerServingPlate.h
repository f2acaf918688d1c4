#pragma once

#include "play/kitchen/ServingPlate.h"

/// The plate of a mixed dish. It takes the dish silently, and draws it larger and at an order of its own.
class MixerServingPlate : public ServingPlate {
public:
    /// The sorting order of a dish on it.
    int plateOrder = 0;

    void ServeOnPlate(FoodItem& item, std::function<void()> action = {}) override;

    void Describe(Fields& fields) override;
};
