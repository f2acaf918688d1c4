/*
 * Registers the biryani station, mostly standard classes under its own names, and adds the pot's
 * cooking effects and a serving plate. The pot effects follow the cooking hooks: the start of
 * cooking turns lid, glow and steam on together, and every other hook turns them off.
 */
#include "stations/biryani/Biryani.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "play/kitchen/FoodItem.h"
#include "stations/standard/AssignChild.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

REGISTER_COMPONENTS(BiriyaniCookingPotFx, BiriyaniServingPlate);
REGISTER_COMPONENTS_AS(StandardDish, Biriyani);
REGISTER_COMPONENTS_AS(RawFoodContainer, RawRice);
REGISTER_COMPONENTS(BiriyaniCookingPot);

namespace {
constexpr float DISH_SCALE_FACTOR = 1.05f;
}

void BiriyaniCookingPotFx::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(potCover, potGlowEffect, potCookingSmoke, burnSmoke, onCoverOpenSteam);
}

// Leaves burnSmoke and onCoverOpenSteam alone; those two are driven by the cues in content.
void BiriyaniCookingPotFx::SetPotCookingEffectSmokeAndCover(bool status) {
    potCover->SetActive(status);
    potGlowEffect->SetActive(status);
    if (status) {
        potCookingSmoke->Play();
    } else {
        potCookingSmoke->Stop();
    }
}

void BiriyaniCookingPotFx::AutoAssign() {
    AssignChild(*this, "Particle System - Steam", potCookingSmoke);
    AssignChild(*this, "Particle System - Burn Smoke", burnSmoke);
    AssignChild(*this, "Particle System - Cooking Done Steam", onCoverOpenSteam);
    // A child that is not found leaves the field as it was, so a part assigned by hand survives.
    if (const Ref<SceneObject> cover = Object().Find("Pot Cover")) potCover = cover;
    if (const Ref<SceneObject> glow = Object().Find("Pot Glow")) potGlowEffect = glow;
}

void BiriyaniServingPlate::ServeOnPlate(FoodItem& item, std::function<void()> action) {
    GiveOwnPlate(item);
    // The factor of 1.05 makes the held food five percent larger.
    Hold(item, std::move(action), DISH_SCALE_FACTOR);
    item.HideOwnPlate();
    item.PlaySqueezeAnimation();
}
