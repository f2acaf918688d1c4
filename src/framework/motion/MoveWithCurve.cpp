/*
 * Holds two movers that keep time differently. One runs an endless routine in which speed is the
 * length of a pass in seconds; the other counts progress in Update, where a higher speed means a
 * shorter pass.
 */
#include "framework/motion/MoveWithCurve.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(MoveWithCurve, MoveAndLerpColorWithCurve);

void MoveWithCurve::Describe(Fields& fields) {
    FIELDS(startPosition, endPosition, speed, curve);
    OPERATION(Animate);
}

void MoveWithCurve::OnEnable() {
    // Has to come before the first move, which would otherwise become the place that OnDisable
    // restores.
    restPosition = Object().LocalPosition();
    Animate();
}

void MoveWithCurve::OnDisable() {
    StopAllRoutines();
    Object().SetLocalPosition(restPosition);
}

void MoveWithCurve::Animate() {
    // The routine never ends by itself, so a second call would leave two of them moving the
    // object.
    StopAllRoutines();
    StartRoutine(Move());
}

Routine MoveWithCurve::Move() {
    const auto place = [this](float t) { Object().SetPosition(Lerp(startPosition, endPosition, curve.Evaluate(t))); };
    while (true) co_await Progress(speed, place);
}

void MoveAndLerpColorWithCurve::Describe(Fields& fields) {
    FIELDS(startPos, endPos, colors, speed, animationCurve, useLoop);
}

void MoveAndLerpColorWithCurve::Update() {
    progress += Time::Delta() * speed;
    if (progress < 1) {
        // One curve value drives both place and colour, which keeps them in step.
        const float factor = animationCurve.Evaluate(progress);
        Object().SetPosition(Lerp(startPos, endPos, factor));
        GetComponent<Image>()->color = colors.Evaluate(factor);
        return;
    }
    Reset();
    if (!useLoop) Object().SetActive(false);
}

void MoveAndLerpColorWithCurve::Reset() {
    const float factor = animationCurve.Evaluate(1);
    Object().SetLocalPosition(Lerp(startPos, endPos, factor));
    GetComponent<Image>()->color = colors.Evaluate(factor);
    progress = 0;
}
