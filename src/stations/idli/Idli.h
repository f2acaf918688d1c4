#pragma once

#include "stations/standard/OvenFx.h"
#include "stations/standard/PlateHidingServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

/// Steamed rice cakes. The idli plate stands in for the dish's own plate.
class Idli final : public StandardDish {
public:
    void OnServedOnPlate() override { HideOwnPlate(); }
};
