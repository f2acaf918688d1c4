/*
 * Copies the chosen profile's timing and places into the fields that the inherited pass reads.
 */
#include "framework/motion/MoveWithCurveAdvance.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(MoveWithCurveAdvance);

void MoveWithCurveProfiles::Describe(Fields& fields) {
    DescribeTiming(fields);
    DescribePlaces(fields);
}

void MoveWithCurveAdvance::Describe(Fields& fields) {
    MoveWithCurveOptimized::Describe(fields);
    FIELDS(animations, currentIndexToPlay);
    OPERATION_WITH(SetAnimation, int);
}

void MoveWithCurveAdvance::SetAnimation(int animationIndex) {
    const MoveWithCurveProfiles& profile = animations.at(animationIndex);
    // Set after the lookup, so an index outside the list throws and leaves the current choice as
    // it was.
    currentIndexToPlay = animationIndex;
    PassTiming::operator=(profile);
    MovePlaces::operator=(profile);
}
