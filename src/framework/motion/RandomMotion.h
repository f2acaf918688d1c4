#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Lets its object drift from one random point near its place to the next, on real time.
class MoveInsideCircleWithCurve final : public Component {
public:
    /// The ranges of the moves a second and of their reach.
    Vec2 speed{1, 2};
    Vec2 range{0, 1};
    /// Multiplies the whole position, so 0 pins a coordinate to 0.
    Vec2 axisMultiplier{1};
    Curve animationCurve;

    /// Holds the next point to the axes that `axisMultiplier` allows.
    void SetMuliplier() { nextPoint *= axisMultiplier; }

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { Object().SetLocalPosition(home); }

private:
    void ChooseNextPoint();

    Vec2 home{0};
    Vec2 lastPoint{0};
    Vec2 nextPoint{0};
    float progress = 0;
};

/// Makes an object tremble while it is enabled, on game time.
class ObjectShake final : public Component {
public:
    /// Its own object unless set.
    Ref<SceneObject> myTransform;
    /// The range of the tremble's speed.
    Vec2 shakeOffset{1, 2};
    /// Multiplies the whole position, so 0 pins a coordinate to 0.
    Vec2 axisMultiplier{1, 0};

    /// Holds the present place to the axes that `axisMultiplier` allows.
    void SetAxisMultiplication() { currentPos *= axisMultiplier; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Vec2 home{0};
    Vec2 currentPos{0};
};
