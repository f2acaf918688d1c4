/*
 * Registers the local and the world mover, and describes the places and the event that they share.
 */
#include "framework/motion/MoveWithCurveOptimized.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(MoveWithCurveOptimized, MoveWithCurveWorldOptimized);

void MovePlaces::DescribePlaces(Fields& fields) { FIELDS(startPos, endPos, onDisablePos); }

void MoveWithCurveOptimized::Describe(Fields& fields) {
    CurvePass::Describe(fields);
    DescribePlaces(fields);
    FIELDS(afterAnimaton);
}
