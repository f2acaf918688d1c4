/*
 * Switches a list of movers on or off in list order, with a wait after each. Activate and
 * Deactivate share one routine, so the later call replaces a sequence under way.
 */
#include "framework/motion/ActiveMoveWithCurveObjectOnTimeInterval.h"

#include "engine/content/Fields.h"
#include "framework/motion/MoveWithCurveOptimized.h"

REGISTER_COMPONENTS(ActiveMoveWithCurveObjectOnTimeInterval);

void ActiveMoveWithCurveObjectOnTimeInterval::Describe(Fields& fields) {
    FIELDS(objectsToMove, timeInterval, activeOnEnable);
    OPERATION(Activate);
    OPERATION(Deactivate);
    OPERATION(DeactivateAtOnce);
}

void ActiveMoveWithCurveObjectOnTimeInterval::OnEnable() {
    if (activeOnEnable) Activate();
}

void ActiveMoveWithCurveObjectOnTimeInterval::DeactivateAtOnce() {
    for (const auto& mover : objectsToMove) mover->SetEnabled(false);
}

void ActiveMoveWithCurveObjectOnTimeInterval::StartSequence(bool on) {
    StopAllRoutines();
    StartRoutine(SwitchInTurn(on));
}

Routine ActiveMoveWithCurveObjectOnTimeInterval::SwitchInTurn(bool on) {
    for (const auto& mover : objectsToMove) {
        // Switching comes before the wait: at an interval of 0.5 the third mover follows about one
        // second after the first.
        mover->SetEnabled(on);
        co_await Seconds(timeInterval);
    }
}
