#pragma once

#include "play/kitchen/FoodItem.h"
#include "stations/mixer/MixerServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"

class IceCreamMaker final : public StandardCookingTool {
public:
    void StartCooking(Eatable& item) override;
};

class IceCreamePlate final : public MixerServingPlate {
public:
    void ServeOnPlate(FoodItem& item, std::function<void()> action = {}) override;
};
