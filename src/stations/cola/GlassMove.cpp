/*
 * Moves and scales one object from a start to an end, a step a frame, while the component is
 * enabled. SetPos stores the flight, Animate starts it, and Update carries it on and calls the
 * action at the end.
 */
#include "stations/cola/GlassMove.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(GlassMove);

void GlassMove::Describe(Fields& fields) { FIELDS(speed, xCurve, yCurve, disableScriptAfterAnimation); }

void GlassMove::SetPos(Vec2 startPosition, Vec2 endPosition, Vec2 startScale, Vec2 endScale, SceneObject& objectToMove,
                       std::function<void()> action) {
    startPos = startPosition;
    endPos = endPosition;
    objStartScale = startScale;
    objEndScale = endScale;
    me = &objectToMove;
    myAction = std::move(action);
}

void GlassMove::Animate() {
    SetEnabled(true);
    me->SetPosition(startPos);
}

// At speed 2, a frame of 0.1 s adds 0.2 to the progress, so a flight takes half a second.
void GlassMove::Update() {
    // The last step goes all the way, so that a slow frame leaves no glass beside its coaster.
    i = Clamp01(i + Time::Delta() * speed);
    // Separate curves for x and y let the path bend. The flight ends on endPos if both curves are
    // 1 at progress 1; no later step corrects it.
    const float along = xCurve.Evaluate(i);
    me->SetPosition({Lerp(startPos.x, endPos.x, along), Lerp(startPos.y, endPos.y, yCurve.Evaluate(i))});
    me->SetLocalScale(Lerp(objStartScale, objEndScale, along));
    if (i < 1) return;

    // SetPos and Animate leave the progress alone, so it goes back to 0 here for the next flight
    // or repeat.
    i = 0;
    if (!disableScriptAfterAnimation) return;
    // Switched off before the action runs, which thus finds the flight over.
    Stop();
    if (myAction) myAction();
}
