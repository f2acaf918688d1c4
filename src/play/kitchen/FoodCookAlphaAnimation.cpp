/*
 * Runs a sprite's colour through a gradient over the given time.
 */
#include "play/kitchen/FoodCookAlphaAnimation.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"

REGISTER_COMPONENTS(FoodCookAlphaAnimation);

void FoodCookAlphaAnimation::Describe(Fields& fields) { REQUIRED_FIELDS(spriteRenderer, colorToAnimate); }

void FoodCookAlphaAnimation::StartToAnimate(float time) {
    // Ends a run still under way; otherwise two routines would both write the colour.
    StopAllRoutines();
    StartRoutine(Progress(time, [this](float t) { spriteRenderer->color = colorToAnimate.Evaluate(t); }));
}
