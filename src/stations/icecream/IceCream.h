#pragma once

#include "play/kitchen/FoodItem.h"
#include "stations/mixer/MixerServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"

class IceCreamMaker final : public StandardCookingTool {
public:
    void StartCooking(Eatable& item) override;

protected:
    /// The mixture takes the mixer's own scale before it goes in.
    void Lay(Eatable& item) override { LayAtToolScale(item); }
};

class IceCreamePlate final : public MixerServingPlate {
public:
    void ServeOnPlate(FoodItem& item, std::function<void()> action = {}) override;
};
