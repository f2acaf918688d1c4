/*
 * Runs a station's dial: it swaps the cooking and burning sprites, empties the fill and scales the
 * dial in and out. CreateHidden hangs an inactive copy at the station's anchor, and switching that
 * copy on starts the pop-in. The scale animations are routines of the dial, whereas CountDown is
 * awaited by the station's own routine.
 */
#include "play/kitchen/CookTimer.h"

#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "framework/views/AnimationManager.h"
#include "levels/restaurants/RestaurantManager.h"

REGISTER_COMPONENTS(CookTimer);

void CookTimer::Describe(Fields& fields) {
    REQUIRED_FIELDS(timerBG, fillImage, statusImage);
    REQUIRED_FIELDS(cookingBGSprite, cookingFillerSprite, cookingFrontSprite);
    REQUIRED_FIELDS(burningBGSprite, burningFillerSprite, burningFrontSprite);
    FIELDS(maxObjectScale);
}

Ref<CookTimer> CookTimer::CreateHidden(SceneObject& timerPosition) {
    const Ref<CookTimer> timer = Instantiate(RestaurantManager::instance->timerResource, &timerPosition);
    timer->Object().SetLocalPosition(Vec2(0));
    timer->Object().SetActive(false);
    return timer;
}

void CookTimer::SetAsCooking() {
    timerBG->sprite = cookingBGSprite;
    fillImage->sprite = cookingFillerSprite;
    statusImage->sprite = cookingFrontSprite;
}

void CookTimer::SetAsBurning() {
    timerBG->sprite = burningBGSprite;
    fillImage->sprite = burningFillerSprite;
    statusImage->sprite = burningFrontSprite;
}

void CookTimer::SetFillAmount(float fill) { fillImage->fillAmount = fill; }

Routine CookTimer::CountDown(float time) {
    // The fill runs from full to empty: one second into a countdown of four it stands at 0.75.
    co_await Progress(time, [this](float t) { SetFillAmount(1 - t); });
}

void CookTimer::StartScaleIncreaseAnimation() {
    // Ends a shrink that is still running, which would otherwise write the same scale.
    StopAllRoutines();
    StartRoutine(AnimateTimerScale(scaleAnimationTime, Vec2(0), maxObjectScale, true));
}

void CookTimer::StartScaleDecreaseAnimation() {
    StopAllRoutines();
    // Shrinks evenly, without the curve. The object ends at scale zero but is still active.
    StartRoutine(AnimateTimerScale(scaleAnimationTime, maxObjectScale, Vec2(0), false));
}

Routine CookTimer::AnimateTimerScale(float time, Vec2 startScale, Vec2 targetScale, bool canUseCurve) {
    co_await Progress(time, [&](float t) {
        const float factor = canUseCurve ? AnimationManager::instance->curveObjectScale.Evaluate(t) : t;
        Object().SetLocalScale(LerpUnclamped(startScale, targetScale, factor));
    });
    // The curve need not end at exactly 1, so the final scale is set outright.
    Object().SetLocalScale(targetScale);
}
