#pragma once

#include "play/kitchen/ServingPlate.h"

/// A plate on which a dish is assembled. It takes its bread silently, and tells it that it has landed.
class BreadPlate : public ServingPlate {
public:
    void ServeOnPlate(FoodItem& item, std::function<void()> action = {}) override;
};
