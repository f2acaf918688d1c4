#pragma once

#include "play/kitchen/ServingPlate.h"
#include "stations/standard/OvenFx.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

class KhamanCookingToolFx final : public OvenFx {
public:
    /// Fills the references from the children that have the usual names.
    void SetReferences();
};
