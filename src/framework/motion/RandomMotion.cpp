/*
 * Moves objects at random around a home position. The drift picks a new target whenever a move is
 * done; the shake sets a fresh offset from home on every update, so its offsets do not add up.
 */
#include "framework/motion/RandomMotion.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

REGISTER_COMPONENTS(MoveInsideCircleWithCurve, ObjectShake);

namespace {

Vec2 RandomOffset(Vec2 radiusRange) {
    const float radius = Random::Shared().Within(radiusRange);
    // The point already lies anywhere inside the unit circle, so a radius of 2 is the farthest
    // reach, not the distance.
    return Random::Shared().InsideUnitCircle() * radius;
}

}  // namespace

void MoveInsideCircleWithCurve::Describe(Fields& fields) { FIELDS(speed, range, axisMultiplier, animationCurve); }

void MoveInsideCircleWithCurve::Awake() {
    // Must be stored first, because ChooseNextPoint measures from it.
    home = Object().LocalPosition();
    ChooseNextPoint();
}

void MoveInsideCircleWithCurve::Update() {
    progress += Time::RealDelta() * Random::Shared().Within(speed);
    if (progress >= 1) return ChooseNextPoint();
    Object().SetLocalPosition(Lerp(lastPoint, nextPoint, animationCurve.Evaluate(progress)));
}

void MoveInsideCircleWithCurve::ChooseNextPoint() {
    // The last step may stop short of the target, so the next move starts where the object really
    // stands.
    lastPoint = Object().LocalPosition();
    nextPoint = home + RandomOffset(range);
    SetMuliplier();
    progress = 0;
}

void ObjectShake::Describe(Fields& fields) { FIELDS(myTransform, shakeOffset, axisMultiplier); }

void ObjectShake::OnEnable() {
    if (!myTransform) myTransform = &Object();
    home = myTransform->LocalPosition();
}

void ObjectShake::Update() {
    currentPos = home + RandomOffset(shakeOffset) * Time::Delta();
    SetAxisMultiplication();
    myTransform->SetLocalPosition(currentPos);
}

void ObjectShake::OnDisable() {
    if (myTransform) myTransform->SetLocalPosition(home);
}
