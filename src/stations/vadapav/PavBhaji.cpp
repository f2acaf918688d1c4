#include "stations/vadapav/PavBhaji.h"

#include "engine/content/Fields.h"
#include "framework/motion/ItemAnimation.h"
#include "framework/tint/ColorLerpWithMainParent.h"
#include "play/kitchen/FoodCookAlphaAnimation.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(PavBhaji, PavBhajiContainer, PavBhajiPlate, Bhaji, BhajiContainer, BhajiCookingTool,
                    BhajiCookingToolFX);

void Bhaji::Describe(Fields& fields) {
    Filling::Describe(fields);
    REQUIRED_FIELDS(squeezeAnimation, foodCookAlphaAnimation);
}

// Burn-proof bhaji leaves the pan without having been announced as cooked, and so with its overlay still on.
void Bhaji::Calm() {
    foodCookAlphaAnimation->Object().SetActive(false);
    Filling::Calm();
}

void BhajiCookingToolFX::Describe(Fields& fields) { REQUIRED_FIELDS(effectFryingSmoke, effectBurnSomke); }

void BhajiCookingToolFX::OnCookingStart(float cookTime, Eatable& foodItem) {
    CookingToolFX::OnCookingStart(cookTime, foodItem);
    Play(effectFryingSmoke);
    Enable(food()->squeezeAnimation);
    food()->SetOnCookedSprite();
    food()->foodCookAlphaAnimation->Object().SetActive(true);
    food()->foodCookAlphaAnimation->StartToAnimate(cookTime);
}

void BhajiCookingToolFX::OnCooked(float) {
    Stop(effectFryingSmoke);
    Enable(food()->burnEffect, food()->squeezeAnimation);
    food()->foodCookAlphaAnimation->Object().SetActive(false);
}

void BhajiCookingToolFX::OnBurnt() {
    Stop(effectFryingSmoke);
    Play(effectBurnSomke);
    ResetScaleAndPos();
}

void BhajiCookingToolFX::OnIngredientAdded() {
    Stop(effectFryingSmoke, effectBurnSomke);
    ResetScaleAndPos();
}

void BhajiCookingToolFX::AutoAssign() {
    AssignChild(*this, "Particle System - Steam", effectFryingSmoke);
    AssignChild(*this, "Particle System - Burn Smoke", effectBurnSomke);
}
