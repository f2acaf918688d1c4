#include "framework/motion/MoveWithCurveAdvance.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(MoveWithCurveAdvance);

void MoveWithCurveProfiles::Describe(Fields& fields) {
    DescribeTiming(fields);
    FIELDS(startPos, endPos, onDisablePos);
}

void MoveWithCurveAdvance::Describe(Fields& fields) {
    MoveWithCurveOptimized::Describe(fields);
    FIELDS(animations, currentIndexToPlay);
    OPERATION_WITH(SetAnimation, int);
}

void MoveWithCurveAdvance::SetAnimation(int animationIndex) {
    const MoveWithCurveProfiles& profile = animations.at(animationIndex);
    currentIndexToPlay = animationIndex;
    PassTiming::operator=(profile);
    startPos = profile.startPos;
    endPos = profile.endPos;
    onDisablePos = profile.onDisablePos;
}
