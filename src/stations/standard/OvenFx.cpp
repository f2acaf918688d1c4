#include "stations/standard/OvenFx.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/tint/ColorLerpWithMainParent.h"

void OvenFx::Describe(Fields& fields) {
    REQUIRED_FIELDS(objectGreenLight, objectRedLight, ovenOpenSmoke, ovenInnerSmoke, ovenOpenBurntSmoke);
    REQUIRED_FIELDS(ovenDoorSpriteRenderer, redLightEffect, doorOpenSprite, doorClosedSprite);
}

void OvenFx::OnCookingStart(float cookTime, Eatable& foodItem) {
    CookingToolFX::OnCookingStart(cookTime, foodItem);
    food()->PlaySqueezeAnimation();
    Disable(food()->burnEffect);
    Show(objectGreenLight);
    Hide(objectRedLight, redLightEffect);
    Play(ovenInnerSmoke);
    Stop(ovenOpenSmoke, ovenOpenBurntSmoke);
    SetDoorImage(doorClosedSprite);
}

void OvenFx::OnCooked(float) {
    Enable(food()->burnEffect);
    food()->PlaySqueezeAnimation();
    Stop(ovenInnerSmoke);
    Hide(objectGreenLight);
    Show(objectRedLight, redLightEffect);
}

void OvenFx::OnBurnt() {
    SetDoorImage(doorOpenSprite);
    Play(ovenOpenBurntSmoke);
    Stop(ovenInnerSmoke);
    Hide(redLightEffect);
    food()->PlaySqueezeAnimation();
}

void OvenFx::OnThrowInDustbinFx() {
    SwitchOvenOff();
    food()->PlaySqueezeAnimation();
}

void OvenFx::OnItemPlateServed() {
    Play(ovenOpenSmoke);
    SwitchOvenOff();
}

void OvenFx::SwitchOvenOff() {
    Hide(objectGreenLight, objectRedLight, redLightEffect);
    Stop(ovenInnerSmoke, ovenOpenBurntSmoke);
    SetDoorImage(doorOpenSprite);
    Disable(food()->burnEffect);
}

void OvenFx::SetDoorImage(Sprite sprite) { ovenDoorSpriteRenderer->sprite = std::move(sprite); }
