/*
 * Animates popups together with one veil per scene. A popup scales in a routine of its own, while
 * the veil fades in its Update and takes its direction from isInAnimation. AnimateIn and
 * AnimateOut set that flag before they wake the veil, then hand over to the simple variants, which
 * scale only the popup.
 */
#include "framework/views/PopUpAnimation.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "framework/views/TapHold.h"

REGISTER_COMPONENTS(PopUpAnimation, PopUpBlackBGAnimation);

void PopUpAnimation::Describe(Fields& fields) {
    FIELDS(startSize, endSize, inSpeed, outSpeed, animationInCurve, animateOutCurve, animateInOnEnable);
    OPERATION(SimpleAnimateIn);
    OPERATION(SimpleAnimateOut);
    OPERATION(OnClose);
}

void PopUpAnimation::OnEnable() {
    if (animateInOnEnable) AnimateIn();
}

void PopUpAnimation::AnimateIn(std::function<void()> action) {
    PopUpBlackBGAnimation::Instance->isInAnimation = true;
    PopUpBlackBGAnimation::Instance->Object().SetActive(true);
    SimpleAnimateIn(std::move(action));
}

void PopUpAnimation::AnimateOut(std::function<void()> action) {
    PopUpBlackBGAnimation::Instance->isInAnimation = false;
    // A finished fade in has disabled the veil's component, so enabling it restarts the progress
    // at 0 for the fade out.
    PopUpBlackBGAnimation::Instance->SetEnabled(true);
    SimpleAnimateOut(std::move(action));
}

void PopUpAnimation::SimpleAnimateIn(std::function<void()> action) {
    StopAllRoutines();
    HoldTaps(Object(), true);
    StartRoutine(Scale(startSize, endSize, inSpeed, animationInCurve, std::move(action)));
}

void PopUpAnimation::SimpleAnimateOut(std::function<void()> action) {
    StopAllRoutines();
    HoldTaps(Object(), true);
    StartRoutine(Scale(endSize, startSize, outSpeed, animateOutCurve, std::move(action)));
}

// Releases the hold for a popup that goes away before Scale reaches its own release.
void PopUpAnimation::OnDisable() { HoldTaps(Object(), false); }

Routine PopUpAnimation::Scale(Vec2 from, Vec2 to, float seconds, Curve curve, std::function<void()> action) {
    // The lambda can refer to the parameters because they are passed by value and live in the
    // coroutine's frame across the wait.
    co_await Progress(seconds, [&](float t) { Object().SetLocalScale(Lerp(from, to, curve.Evaluate(t))); });
    HoldTaps(Object(), false);
    if (action) action();
    StopAllRoutines();
}

void PopUpBlackBGAnimation::Describe(Fields& fields) {
    REQUIRED_FIELDS(myImage);
    FIELDS(startColor, endColor, inSpeed, outSpeed, animationInCurve, isInAnimation);
    OPERATION(Animate);
}

void PopUpBlackBGAnimation::Awake() {
    Instance = this;
    Object().SetActive(false);
}

void PopUpBlackBGAnimation::Animate() {
    SetEnabled(true);
    myImage->color = startColor;
}

void PopUpBlackBGAnimation::Update() {
    // A rate, unlike the popup's field of the same name: 2 means half a second here, but two
    // seconds there.
    i += Time::Delta() * (isInAnimation ? inSpeed : outSpeed);
    if (i < 1) {
        const float factor = animationInCurve.Evaluate(i);
        myImage->color = isInAnimation ? Lerp(startColor, endColor, factor) : Lerp(endColor, startColor, factor);
    } else if (isInAnimation) {
        SetEnabled(false);
    } else {
        myImage->Object().SetActive(false);
    }
}
