#include "framework/motion/MoveWithCurveOptimized.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(MoveWithCurveOptimized, MoveWithCurveWorldOptimized);

void MoveWithCurveOptimized::Describe(Fields& fields) {
    CurvePass::Describe(fields);
    FIELDS(startPos, endPos, onDisablePos, afterAnimaton);
}
