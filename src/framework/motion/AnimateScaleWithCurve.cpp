#include "framework/motion/AnimateScaleWithCurve.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(AnimateScaleWithCurve);

void ScaleAnimationProfiles::Describe(Fields& fields) {
    DescribeTiming(fields);
    FIELDS(startSize, endSize, onDisableSize);
}

void AnimateScaleWithCurve::Describe(Fields& fields) {
    CurvePass::Describe(fields);
    FIELDS(startSize, endSize, onDisableSize, scaleAnimationProfiles);
    OPERATION_WITH(SetProfile, int);
}

void AnimateScaleWithCurve::SetProfile(int profileIndex) {
    const std::optional<ScaleAnimationProfiles>& profile = scaleAnimationProfiles.at(profileIndex);
    if (!profile) return;
    PassTiming::operator=(*profile);
    startSize = profile->startSize;
    endSize = profile->endSize;
    onDisableSize = profile->onDisableSize;
}
