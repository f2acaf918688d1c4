#include "stations/milkshake/MilkShakeMakerFx.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/ItemAnimation.h"

REGISTER_COMPONENTS(MilkShakeMakerFx);

void MilkShakeMakerFx::Describe(Fields& fields) {
    MixerFx::Describe(fields);
    REQUIRED_FIELDS(juiceMixAnimationObject, stillJuiceSprite, itemAnimation, normalColor, burntColor);
}

void MilkShakeMakerFx::PlaySqueezeAnimation() { Enable(itemAnimation); }

void MilkShakeMakerFx::OnCookingStart(float cookTime, Eatable& foodItem) {
    MixerFx::OnCookingStart(cookTime, foodItem);
    Show(juiceMixAnimationObject);
    stillJuiceSprite->color = normalColor;
    Disable(foodItem.spriteRenderer);
    PlaySqueezeAnimation();
}

void MilkShakeMakerFx::OnCooked(float burnTime) {
    MixerFx::OnCooked(burnTime);
    Hide(juiceMixAnimationObject);
    Show(&stillJuiceSprite->Object());
    PlaySqueezeAnimation();
}

void MilkShakeMakerFx::OnBurnt() {
    MixerFx::OnBurnt();
    stillJuiceSprite->color = burntColor;
    PlaySqueezeAnimation();
}

void MilkShakeMakerFx::OnThrowInDustbinFx() {
    MixerFx::OnThrowInDustbinFx();
    EmptyJar();
}

void MilkShakeMakerFx::OnItemPlateServed() {
    EmptyJar();
    PlaySqueezeAnimation();
    Log::Info("ABC");
}

void MilkShakeMakerFx::EmptyJar() {
    Hide(&stillJuiceSprite->Object());
    Enable(currentFoodItem->spriteRenderer);
}
