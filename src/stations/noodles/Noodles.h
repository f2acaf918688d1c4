#pragma once

#include <string_view>

#include "stations/cues/CueFX.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

class MoveWithCurveOptimized;

/// A dish that keeps moving in its pot while it cooks and waits, and whose bowl stands in for its own plate.
class MovingDish final : public StandardDish {
public:
    Ref<MoveWithCurveOptimized> moveWithCurveOptimized;

    void OnServedOnPlate() override {
        if (hasPlate) HideOwnPlate();
    }

    void Describe(Fields& fields) override;
};

/// A pot of oil or water with its steam, its burning smoke and its bubbles; its content says what each does when.
class FryingFx : public CueFX {
public:
    Ref<ParticleEffect> normalSmoke;
    Ref<ParticleEffect> burnSmoke;
    Ref<ParticleEffect> fryingBubbles;

    void Describe(Fields& fields) override;

protected:
    /// For authoring: finds the three parts among its children, named after the food that it cooks.
    void AssignParts(std::string_view food);
};

/// Noodles boil in it, drawn only inside the pot.
class NoodlePotFx final : public FryingFx {
public:
    void AutoAssign() { AssignParts("Noodles"); }
};

class SpringRollFryerFx final : public FryingFx {
public:
    void AutoAssign() { AssignParts("Spring Rolls"); }
};

/// The noodle pot and the spring-roll fryer, whose food is drawn at the tool's size.
class ToolSizedCookingTool final : public StandardCookingTool {
protected:
    void Lay(Eatable& item) override { LayAtToolSize(item); }
};
