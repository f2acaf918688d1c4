/*
 * Plays the piping of the jalebis in time with the batch. The cooking clip moves each spiral's
 * position, LateUpdate hands it to that spiral's material, and the controller offers the clip its
 * operations for the drop, the cone's order and the spirals.
 */
#include "stations/jalebi/JalebiEffects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"

REGISTER_COMPONENTS(JalebiCookingToolFx, JalebiAnimation, JalebiAnimationController);

namespace {

constexpr float WHOLE_SPIRAL = 1.1f;

}  // namespace

void JalebiCookingToolFx::Describe(Fields& fields) { REQUIRED_FIELDS(fryingJalebi, jalebiAnimation); }

void JalebiCookingToolFx::SetJalebi(bool status, float time) {
    fryingJalebi->SetActive(status);
    // The clip is one second long, so a cook time of 4 gives a speed of 0.25 and fills those 4
    // seconds.
    jalebiAnimation->SetFloat("Speed", 1 / time);
    jalebiAnimation->Play("Jalebies Cooking Animation");
}

void JalebiAnimation::Describe(Fields& fields) {
    REQUIRED_FIELDS(fillMaterial);
    FIELDS(position);
}

void JalebiAnimation::LateUpdate() { fillMaterial->SetFloat(Material::FILL, position); }

void JalebiAnimationController::Describe(Fields& fields) {
    REQUIRED_FIELDS(drop, coneRenderer, coneOrders, jalebisAnimation);
    OPERATION(StartDrop);
    OPERATION(StopDrop);
    OPERATION(BringConeFirst);
    OPERATION(BringConeBack);
    OPERATION(ResetJalebies);
}

void JalebiAnimationController::StartDrop() { drop->Play(); }

void JalebiAnimationController::StopDrop() { drop->Stop(); }

void JalebiAnimationController::BringConeFirst() { coneRenderer->sortingOrder = static_cast<int>(coneOrders.x); }

void JalebiAnimationController::BringConeBack() { coneRenderer->sortingOrder = static_cast<int>(coneOrders.y); }

void JalebiAnimationController::ResetJalebies() {
    // Only the position changes here; the material follows at each spiral's next LateUpdate.
    for (const Ref<JalebiAnimation>& spiral : jalebisAnimation) spiral->position = WHOLE_SPIRAL;
}
