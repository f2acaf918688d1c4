#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The key that flies from a level's button to the lock or the gift box.
class KeyWorldLerp final : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    /// The flight's duration in seconds.
    float speed = 1;
    Vec2 currentSize{1};
    Vec2 biggestSize{1};
    Curve curvex;
    /// For a flight upwards, and for one downwards.
    Curve curvey;
    Curve curveyInverse;
    Curve scaleCurve;
    Gradient gradient;
    /// In the world.
    Vec2 targetPos{0};

    void Animate();
    void AnimateLockOrGiftButton();
    void Describe(Fields& fields) override;

private:
    Routine Fly();
    void SetPostionFromCurve(float progress);

    /// Both ends in the parent's space, so that the flight keeps up with a map that is dragged meanwhile.
    Vec2 myPos{0};
    Vec2 endPos{0};
};
