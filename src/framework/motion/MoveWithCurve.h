#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Moves its object between two points of the world again and again, on game time, and puts it back when disabled.
class MoveWithCurve final : public Component {
public:
    Vec2 startPosition{0};
    Vec2 endPosition{0};
    /// Seconds a pass.
    float speed = 1;
    Curve curve;

    /// Starts again from the beginning.
    void Animate();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Move();

    Vec2 restPosition{0};
};

/// Moves an image between two points of the world while its colour changes. A run that does not loop ends by
/// switching the object off.
class MoveAndLerpColorWithCurve final : public Component {
public:
    Vec2 startPos{0};
    Vec2 endPos{0};
    Gradient colors;
    /// Passes a second.
    float speed = 1;
    Curve animationCurve;
    bool useLoop = false;

    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void OnDisable() override { Reset(); }

private:
    void Reset();

    float progress = 0;
};
