#pragma once

#include <functional>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Flies another object along two curves while it is enabled.
class GlassMove final : public Component {
public:
    /// Flights a second.
    float speed = 1;
    /// `xCurve` also drives the scale.
    Curve xCurve;
    Curve yCurve;
    /// Without it the flight repeats for ever, and its action never runs.
    bool disableScriptAfterAnimation = true;

    /// Sets a flight up, between world positions, without starting it.
    void SetPos(Vec2 startPosition, Vec2 endPosition, Vec2 startScale, Vec2 endScale, SceneObject& objectToMove,
                std::function<void()> action);
    void Animate();
    void Stop() { SetEnabled(false); }

    void Describe(Fields& fields) override;

protected:
    void Awake() override { me = &Object(); }
    void Update() override;

private:
    Ref<SceneObject> me;
    float i = 0;
    Vec2 startPos{0};
    Vec2 endPos{0};
    Vec2 objStartScale{1};
    Vec2 objEndScale{1};
    std::function<void()> myAction;
};
