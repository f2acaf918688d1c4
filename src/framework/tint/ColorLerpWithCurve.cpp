/*
 * Turns elapsed game time into a look: Update advances the progress, the curve maps it to a
 * factor, and the subclass's Show applies that to an image, sprite or canvas group. At progress 1
 * the run goes back to its resting look, then loops or switches itself off.
 */
#include "framework/tint/ColorLerpWithCurve.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(ColorLerpWithCurve, ColorLerpWithCurveSprite, CanvasGroupAlphaAnimationWithCurve);

void TintRun::Describe(Fields& fields) {
    FIELDS(speed, animationCurve, useLoop, disableScriptAfterAnimation);
    OPERATION(Animate);
    OPERATION(Reset);
    OPERATION_WITH(SetColorOnPos, float);
}

void TintRun::Reset() {
    progress = 0;
    SetColorOnPos(RestingProgress());
}

void TintRun::Update() {
    progress += Time::Delta() * speed;
    if (progress < 1) return SetColorOnPos(progress);

    // The part of progress beyond 1 is dropped, so a loop restarts from 0 after one frame of the
    // resting look.
    Reset();
    if (useLoop) return;
    if (disableScriptAfterAnimation) {
        SetEnabled(false);
    } else {
        Object().SetActive(false);
    }
}

void GradientRun::Describe(Fields& fields) {
    TintRun::Describe(fields);
    FIELDS(colors, onDisableColorPosition);
}

void ColorLerpWithCurve::Show(float factor) { GetComponent<Image>()->color = colors.Evaluate(factor); }

void ColorLerpWithCurveSprite::Show(float factor) { GetComponent<SpriteRenderer>()->color = colors.Evaluate(factor); }

void CanvasGroupAlphaAnimationWithCurve::Describe(Fields& fields) {
    TintRun::Describe(fields);
    FIELDS(startAndEndAlpha, onDisableAlphaValue);
}

void CanvasGroupAlphaAnimationWithCurve::Show(float factor) {
    // A curve may overshoot: alphas 0 to 0.5 at factor 1.2 give 0.6.
    GetComponent<CanvasGroup>()->alpha = LerpUnclamped(startAndEndAlpha.x, startAndEndAlpha.y, factor);
}
