#include "stations/puri/Puri.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/tint/ColorLerpWithMainParent.h"

REGISTER_COMPONENTS(Puri, PuriContainer, PuriFryer, PuriServingPlate, PuriFryerCookingToolFX);

void Puri::Describe(Fields& fields) {
    StandardDish::Describe(fields);
    REQUIRED_FIELDS(myAnimatior);
}

void PuriFryerCookingToolFX::Describe(Fields& fields) {
    REQUIRED_FIELDS(objectGreenLight, objectRedLight, effectFryingBubble, effectFryingSmoke, effectBurnSomke);
}

void PuriFryerCookingToolFX::OnCookingStart(float cookTime, Eatable& foodItem) {
    CookingToolFX::OnCookingStart(cookTime, foodItem);
    Show(objectGreenLight);
    Play(effectFryingBubble, effectFryingSmoke);
    Enable(food()->myAnimatior);
    food()->PlaySqueezeAnimation();
}

void PuriFryerCookingToolFX::OnCooked(float) {
    Hide(objectGreenLight);
    Show(objectRedLight);
    Stop(effectFryingBubble);
    Enable(food()->burnEffect);
    food()->PlaySqueezeAnimation();
}

void PuriFryerCookingToolFX::OnBurnt() {
    Stop(effectFryingSmoke);
    Play(effectBurnSomke);
    CalmPuri();
}

void PuriFryerCookingToolFX::OnThrowInDustbinFx() { SwitchFryerOff(); }

void PuriFryerCookingToolFX::OnItemPlateServed() {
    SwitchFryerOff();
    CalmPuri();
}

void PuriFryerCookingToolFX::SwitchFryerOff() {
    Hide(objectGreenLight, objectRedLight);
    Stop(effectFryingBubble, effectFryingSmoke, effectBurnSomke);
}

void PuriFryerCookingToolFX::CalmPuri() {
    Disable(food()->myAnimatior, food()->burnEffect);
    ResetScaleAndPos();
}

void PuriFryerCookingToolFX::ResetScaleAndPos() {
    SceneObject& picture = food()->spriteRenderer->Object();
    picture.SetLocalScale(1);
    picture.SetLocalPosition(Vec2(0));
}
