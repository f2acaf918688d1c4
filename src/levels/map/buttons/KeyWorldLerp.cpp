/*
 * Flies the key from where it stands to a point in the world, then hands it to the gate and hides
 * it. The caller sets targetPos before Animate, which converts it once and starts the flight.
 */
#include "levels/map/buttons/KeyWorldLerp.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/locks/KeyGate.h"

REGISTER_COMPONENTS(KeyWorldLerp);

void KeyWorldLerp::Describe(Fields& fields) {
    REQUIRED_FIELDS(spriteRenderer);
    FIELDS(speed, currentSize, biggestSize, curvex, curvey, curveyInverse, scaleCurve, gradient);
}

void KeyWorldLerp::Animate() {
    // A call during a flight ends that flight and starts again from where the key has got to.
    StopAllRoutines();
    myPos = Object().LocalPosition();
    endPos = Object().Parent()->LocalToWorld().Inverse()(targetPos);
    StartRoutine(Fly());
}

Routine KeyWorldLerp::Fly() {
    co_await Progress(speed, [this](float t) {
        SetPostionFromCurve(t);
        spriteRenderer->color = gradient.Evaluate(t);
        Object().SetLocalScale(LerpUnclamped(currentSize, biggestSize, scaleCurve.Evaluate(t)));
    });
    AnimateLockOrGiftButton();
    Object().SetActive(false);
}

void KeyWorldLerp::SetPostionFromCurve(float progress) {
    const Curve& heightCurve = myPos.y < endPos.y ? curvey : curveyInverse;
    const Vec2 share{curvex.Evaluate(progress), heightCurve.Evaluate(progress)};
    // Each axis has its own share: from (0, 0) to (100, 40), shares of 0.5 and 0.8 give (50, 32).
    const Vec2 tempPos = myPos + (endPos - myPos) * share;
    Object().SetLocalPosition(tempPos);
}

void KeyWorldLerp::AnimateLockOrGiftButton() {
    if (const Ref<KeyGate> gate = LevelSelectionView::Current().Gate()) gate->ReceiveKey();
}
