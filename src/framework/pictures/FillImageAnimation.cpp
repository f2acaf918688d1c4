/*
 * Each enabling puts the image at `fillBounds.x`; `Update` then writes the curve's value as the
 * fill, unscaled by the bounds, until progress reaches 1 and `fillBounds.y` closes the run.
 */
#include "framework/pictures/FillImageAnimation.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(FillImageAnimation);

void FillImageAnimation::Describe(Fields& fields) { FIELDS(fillBounds, speed, fillCurve); }

void FillImageAnimation::OnEnable() {
    GetComponent<Image>()->fillAmount = fillBounds.x;
    isRunning = true;
}

void FillImageAnimation::Update() {
    if (!isRunning) return;
    progress += Time::RealDelta() * speed;
    isRunning = progress < 1;
    GetComponent<Image>()->fillAmount = isRunning ? fillCurve.Evaluate(progress) : fillBounds.y;
    if (!isRunning) progress = 0;
}
