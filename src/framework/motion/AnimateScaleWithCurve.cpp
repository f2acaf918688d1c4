#include "framework/motion/AnimateScaleWithCurve.h"

#include "engine/content/Fields.h"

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
    const std::optional<ScaleAnimationProfiles>& profile = scaleAnimationProfiles.at(profileIndex);
    if (!profile) return;
    PassTiming::operator=(*profile);
    ScaleSizes::operator=(*profile);
}
