/*
 * Opens and closes a popup by running one Motion, which bundles the scales, duration and curves of
 * a direction. AnimateIn and AnimateOut stop the running routine, hold the panel's taps and start
 * AnimateAll, which calls Show with the progress and at the end releases the taps before it runs
 * the follow-up.
 */
#include "framework/views/PopUpInOutAnimation.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "framework/views/TapHold.h"

REGISTER_COMPONENTS(PopUpInOutAnimation);

void PopUpInOutAnimation::Describe(Fields& fields) {
    REQUIRED_FIELDS(popUpObject);
    FIELDS(backgroundBlackImage, bgColor, bgAnimatonInCurve, bgAnimatonOutCurve, ignorBlackBG);
    FIELDS(popUpAnimatonInCurve, popUpAnimatonOutCurve, poUpStartScale, popUpEndScale);
    FIELDS(inSpeed, outSpeed, animateOnEnable);
    OPERATION(AnimateIn);
    OPERATION_WITH(AnimateOut, bool);
}

void PopUpInOutAnimation::Validate() {
    // Show uses the image without a check unless ignorBlackBG is set, so content with neither is
    // refused here.
    if (!backgroundBlackImage && !ignorBlackBG) throw ContentError("needs a backgroundBlackImage, or ignorBlackBG");
}

void PopUpInOutAnimation::OnEnable() {
    if (animateOnEnable) AnimateIn();
}

void PopUpInOutAnimation::OnDisable() {
    // Disabling the component alone leaves the flag and the hold as they are.
    if (Object().IsActive()) return;
    isAnimating = false;
    HoldTaps(*popUpObject, false);
}

void PopUpInOutAnimation::AnimateIn(std::function<void()> action) {
    const Motion opening{poUpStartScale, popUpEndScale, inSpeed, popUpAnimatonInCurve, bgAnimatonInCurve};
    StopAllRoutines();
    HoldTaps(*popUpObject, true);
    StartRoutine(AnimateAll(opening, std::move(action), false));
}

void PopUpInOutAnimation::AnimateOut(std::function<void()> action, bool deactivateSelf) {
    if (!Object().IsActiveSelf()) return;
    // Closing swaps the scales but not the gradient: the out curve for the scale still rises from
    // 0 to 1, while the one for the background must fall to run back through bgColor.
    const Motion closing{popUpEndScale, poUpStartScale, outSpeed, popUpAnimatonOutCurve, bgAnimatonOutCurve};
    StopAllRoutines();
    HoldTaps(*popUpObject, true);
    StartRoutine(AnimateAll(closing, std::move(action), deactivateSelf));
}

Routine PopUpInOutAnimation::AnimateAll(Motion motion, std::function<void()> action, bool deactivateSelf) {
    isAnimating = true;
    const auto show = [&](float t) { Show(motion, t); };
    co_await Progress(motion.seconds, show, Clock::REAL);
    // Cleared first, as the follow-up may start the next animation.
    isAnimating = false;
    // Released before the follow-up, since that may start an animation with a hold of its own,
    // which a later release would undo.
    HoldTaps(*popUpObject, false);
    if (action) action();
    if (deactivateSelf) Object().SetActive(false);
}

void PopUpInOutAnimation::Show(const Motion& motion, float progress) {
    popUpObject->SetLocalScale(Lerp(motion.from, motion.to, motion.scaleCurve.Evaluate(progress)));
    if (!ignorBlackBG) backgroundBlackImage->color = bgColor.Evaluate(motion.colorCurve.Evaluate(progress));
}
