#pragma once

#include "play/kitchen/ServingPlate.h"
#include "stations/cues/CueFX.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

class MoveWithCurveOptimized;

/// A ring of dough that bobs in the oil while it fries. The donut plate shows the dish's own plate; a plate that
/// stands in for it hides it.
class RawDonut final : public StandardDish {
public:
    /// Moves the donut along its path while it is enabled, and rests it when it is not.
    Ref<MoveWithCurveOptimized> moveWithCurveOptimized;

    void OnServedOnPlate() override { HideOwnPlate(); }

    void Describe(Fields& fields) override;
};

/// The fryer's smoke and bubbles; its content says what each does when.
class DonutFryerFx final : public CueFX {
public:
    Ref<ParticleEffect> normalSmoke;
    Ref<ParticleEffect> burnSmoke;
    Ref<ParticleEffect> fryingBubbles;

    /// Fills the references from the children that have the usual names.
    void AutoAssign();

    void Describe(Fields& fields) override;
};
