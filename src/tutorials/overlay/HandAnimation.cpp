/*
 * Enabling the object turns the view's current arrow side and `offset` into a displacement, and an
 * endless routine then drives the local position along the curve.
 */
#include "tutorials/overlay/HandAnimation.h"

#include "engine/content/Fields.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/TutorialView.h"

REGISTER_COMPONENTS(HandAnimation);

void HandAnimation::Describe(Fields& fields) { FIELDS(curve, speed, offset); }

void HandAnimation::OnEnable() {
    Animate(VectorOf(TutorialManager::instance->tutorialView->currentDirection) * offset);
}

void HandAnimation::Animate(Vec2 pos) {
    // A bob still running would go on writing the position against the new one.
    StopAllRoutines();
    startPosition = Object().LocalPosition();
    StartRoutine(Bob(startPosition + pos));
}

Routine HandAnimation::Bob(Vec2 endPosition) {
    const auto move = [&](float t) { Object().SetLocalPosition(Lerp(startPosition, endPosition, curve.Evaluate(t))); };
    while (true) co_await Progress(speed, move, Clock::REAL);
}
