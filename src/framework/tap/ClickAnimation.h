#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Bounces something in the scene when a press on it is released.
class ClickAnimation final : public Component {
public:
    /// The scales at which the curve is 0 and 1.
    Vec2 actualScale{1};
    Vec2 targetScale{1};
    Curve animationCurve;
    /// Bounces a second.
    float speed = 5;
    /// Its own object unless set.
    Ref<SceneObject> thisTransform;
    /// Pauses the object's animator for the bounce.
    bool stopClipAnimationsWhenClicked = false;

    /// Bounces as a release does.
    void AnimateNow();

    void Describe(Fields& fields) override;

protected:
    void OnPointerUp() override { AnimateNow(); }
    void Update() override;

private:
    void SetClipsRunning(bool on);

    float progress = 0;
    bool isAnimating = false;
};
