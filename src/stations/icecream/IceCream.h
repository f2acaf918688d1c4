#pragma once

#include "play/kitchen/FoodItem.h"
#include "stations/mixer/MixerServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"

/// A swirl in a cone. It has no plate of its own.
class IceCream final : public FoodItem {};

class RawCreamContainer final : public RawFoodContainer {};

class IceCreamMaker final : public StandardCookingTool {
public:
    void StartCooking(Eatable& item) override;
};

class IceCreamePlate final : public MixerServingPlate {
public:
    void ServeOnPlate(FoodItem& item, std::function<void()> action = {}) override;
};
