/*
 * Turns the factor of a curve pass into a scale, and holds taps while the object grows from zero.
 */
#include "framework/motion/AnimateScaleWithCurve.h"

#include "engine/content/Fields.h"
#include "framework/views/TapHold.h"

REGISTER_COMPONENTS(AnimateScaleWithCurve);

void ScaleSizes::DescribeSizes(Fields& fields) { FIELDS(startSize, endSize, onDisableSize); }

void ScaleAnimationProfiles::Describe(Fields& fields) {
    DescribeTiming(fields);
    DescribeSizes(fields);
}

void AnimateScaleWithCurve::Describe(Fields& fields) {
    CurvePass::Describe(fields);
    DescribeSizes(fields);
    FIELDS(scaleAnimationProfiles);
    OPERATION_WITH(SetProfile, int);
}

void AnimateScaleWithCurve::SetProfile(int profileIndex) {
    // An index outside the list throws; only an empty entry is passed over quietly.
    const std::optional<ScaleAnimationProfiles>& profile = scaleAnimationProfiles.at(profileIndex);
    if (!profile) return;
    PassTiming::operator=(*profile);
    ScaleSizes::operator=(*profile);
}

void AnimateScaleWithCurve::Show(float factor) {
    // A looping pass never reaches OnPassEnded, so a hold would last until the component is
    // disabled.
    Hold(startSize == Vec2(0) && !useLoop);
    Object().SetLocalScale(LerpUnclamped(startSize, endSize, factor));
}

void AnimateScaleWithCurve::ShowRest() {
    Hold(false);
    Object().SetLocalScale(onDisableSize);
}

void AnimateScaleWithCurve::Hold(bool held) {
    // Show calls this on every frame, so HoldTaps is told only of changes.
    if (held == isHolding) return;
    isHolding = held;
    HoldTaps(Object(), held);
}
