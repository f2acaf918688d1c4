#pragma once

#include "stations/cues/CueFX.h"
#include "stations/standard/PlateHidingServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

class FoodCookAlphaAnimation;

/// A fenugreek flatbread.
class Thepla final : public StandardDish {
public:
    /// On a picture of the raw dough, which covers the cooked one and fades in the pan.
    Ref<FoodCookAlphaAnimation> foodCookAlphaAnimation;

    void OnServedOnPlate() override { HideOwnPlate(); }

    void Describe(Fields& fields) override;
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
