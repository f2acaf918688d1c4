/*
 * Turns an object along a curve, and imitates a spin by changing only the width of a flat one.
 */
#include "framework/motion/RotateWithCurve.h"

#include <cmath>

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(RotateWithCurve, Rotate);

void RotateWithCurve::Describe(Fields& fields) {
    FIELDS(startRotation, endRotation, speed, animationCurve, useLoop, afterAnimation);
}

void RotateWithCurve::Update() {
    progress += Time::RealDelta() * speed;
    if (progress <= 1) return ShowAt(progress);
    afterAnimation.Invoke();
    if (!useLoop) SetEnabled(false);
    // Progress has passed one here, say 1.03, so the end is shown from exactly 1.
    ShowAt(1);
    progress = 0;
}

void RotateWithCurve::ShowAt(float at) {
    Object().SetLocalRotation(Lerp(startRotation, endRotation, animationCurve.Evaluate(at)));
}

void Rotate::Update() {
    constexpr float DEGREES_PER_SECOND = 100;
    degrees = std::fmod(degrees + DEGREES_PER_SECOND * Time::Delta(), 360.f);
    // The factor runs between 1 and -1, so a width of 2 shrinks through 0 to -2, where the
    // negative scale mirrors the picture.
    Object().SetLocalScale({width * UnitVector(degrees).x, Object().LocalScale().y});
}
