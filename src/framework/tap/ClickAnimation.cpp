/*
 * Runs a bounce frame by frame: `AnimateNow` resets the progress and pauses the clips, and
 * `Update` scales the object along the curve until the progress passes 1, then lets the clips run
 * again.
 */
#include "framework/tap/ClickAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(ClickAnimation);

void ClickAnimation::Describe(Fields& fields) {
    FIELDS(actualScale, targetScale, animationCurve, speed, thisTransform, stopClipAnimationsWhenClicked);
    OPERATION(AnimateNow);
}

void ClickAnimation::AnimateNow() {
    if (!thisTransform) thisTransform = &Object();
    // A call during a bounce starts it over.
    progress = 0;
    isAnimating = true;
    SetClipsRunning(false);
}

void ClickAnimation::Update() {
    if (!isAnimating) return;
    // At a speed of 5, a frame of 0.02 seconds adds 0.1, so a bounce takes about 0.2 seconds.
    progress += Time::Delta() * speed;
    // The last frame shows the curve's end, so that a slow one cannot leave the object swollen.
    thisTransform->SetLocalScale(Lerp(actualScale, targetScale, animationCurve.Evaluate(Clamp01(progress))));
    if (progress <= 1) return;
    isAnimating = false;
    SetClipsRunning(true);
}

void ClickAnimation::SetClipsRunning(bool on) {
    if (!stopClipAnimationsWhenClicked) return;
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetEnabled(on);
}
