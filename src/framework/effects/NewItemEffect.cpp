/*
 * `Play` clears any earlier run and starts `Sequence`, which waits, runs the trails, waits again
 * and fires the burst. With the default times the trails start after 1 second and the burst after
 * 2.
 */
#include "framework/effects/NewItemEffect.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/motion/RotateWithCurve.h"

REGISTER_COMPONENTS(NewItemEffect);

void NewItemEffect::Describe(Fields& fields) {
    REQUIRED_FIELDS(circleTrails, circleController, finalBlast);
    FIELDS(delay, waitTime);
    OPERATION(Play);
    OPERATION(Stop);
}

void NewItemEffect::Play() {
    Stop();
    StartRoutine(Sequence());
}

// The flag chooses between world and local coordinates; the object stays at the new place for
// later calls of the plain `Play`.
void NewItemEffect::Play(Vec2 playPosition, bool inWordPosition) {
    if (inWordPosition) {
        Object().SetPosition(playPosition);
    } else {
        Object().SetLocalPosition(playPosition);
    }
    Play();
}

void NewItemEffect::Stop() {
    StopAllRoutines();
    for (const Ref<ParticleEffect>& trail : circleTrails) trail->Stop();
    finalBlast->Stop();
    SetCircling(false);
}

Routine NewItemEffect::Sequence() {
    co_await Seconds(delay);
    // The controller carries the trails, so it is switched on before they play.
    SetCircling(true);
    for (const Ref<ParticleEffect>& trail : circleTrails) trail->Play();
    co_await Seconds(waitTime);
    finalBlast->Play();
    circleController->SetActive(false);
}

void NewItemEffect::SetCircling(bool on) {
    circleController->SetActive(on);
    // Both components must be on the controller itself, since the results are used directly.
    circleController->GetComponent<AnimateScaleWithCurve>()->SetEnabled(on);
    circleController->GetComponent<RotateWithCurve>()->SetEnabled(on);
}
