#pragma once

#include "stations/cues/CueFX.h"
#include "stations/standard/PlateHidingServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

/// A fenugreek flatbread, under a picture of the raw dough.
class Thepla final : public FadingDish {
public:
    void OnServedOnPlate() override { HideOwnPlate(); }
};

/// The pan's smoke, and the thepla browning on it.
class TheplaCookingToolFx final : public CueFX {
public:
    Ref<ParticleEffect> normalSmoke;
    Ref<ParticleEffect> burnSmoke;

    /// Fills the references from the children that have the usual names.
    void AutoAssign();

    void Describe(Fields& fields) override;
};
