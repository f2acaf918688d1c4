#include "stations/thepla/Thepla.h"

#include "engine/content/Fields.h"
#include "framework/tint/ColorLerpWithMainParent.h"
#include "play/kitchen/FoodCookAlphaAnimation.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(Thepla, RawTheplaContainer, TheplaPan, TheplaServingPlate, TheplaCookingToolFx);

void Thepla::Describe(Fields& fields) {
    StandardDish::Describe(fields);
    REQUIRED_FIELDS(foodCookAlphaAnimation);
}

void TheplaCookingToolFx::Describe(Fields& fields) { REQUIRED_FIELDS(normalSmoke, burnSmoke); }

void TheplaCookingToolFx::OnCookingStart(float cookTime, Eatable& foodItem) {
    CookingToolFX::OnCookingStart(cookTime, foodItem);
    Disable(food()->burnEffect);
    food()->PlaySqueezeAnimation();
    food()->SetOnCookedSprite();
    food()->foodCookAlphaAnimation->Object().SetActive(true);
    food()->foodCookAlphaAnimation->StartToAnimate(cookTime);
    Play(normalSmoke);
    Stop(burnSmoke);
}

void TheplaCookingToolFx::OnCooked(float) {
    Enable(food()->burnEffect);
    food()->PlaySqueezeAnimation();
    food()->foodCookAlphaAnimation->Object().SetActive(false);
}

void TheplaCookingToolFx::OnBurnt() {
    Stop(normalSmoke);
    Play(burnSmoke);
}

void TheplaCookingToolFx::OnThrowInDustbinFx() { ClearPan(); }

void TheplaCookingToolFx::OnItemPlateServed() {
    ClearPan();
    food()->PlaySqueezeAnimation();
}

void TheplaCookingToolFx::ClearPan() {
    Disable(food()->burnEffect);
    Stop(normalSmoke, burnSmoke);
}

void TheplaCookingToolFx::AutoAssign() {
    AssignChild(*this, "Particle System - Thepla Smoke", normalSmoke);
    AssignChild(*this, "Particle System - Thepla Burning Smoke", burnSmoke);
}
