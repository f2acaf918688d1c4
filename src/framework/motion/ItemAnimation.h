#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// A squash and stretch: each axis runs from the start size to the end size along a curve of its own.
struct Squeeze {
    Vec2 startSize{0.5f};
    Vec2 endSize{1.5f};
    Curve xCurve;
    Curve yCurve;

    Vec2 SizeAt(float progress) const;
    void DescribeSqueeze(Fields& fields);
};

/// Squeezes a dish once each time it is enabled, on game time, and leaves it at the size at which it began.
class ItemAnimation final : public Component, public Squeeze {
public:
    /// Squeezes a second.
    float speed = 1;
    bool useLoop = false;

    void Animate() { SetEnabled(true); }
    /// Centres the two sizes on the object's present scale.
    void AssignFromSize2();

    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float progress = 0;
};
