/*
 * Pours a juice glass for as long as it brews. The dish's effect hooks hand its current glass to
 * the tool effects, which switch the stream on and off, and the glass squeezes once when it is
 * ready.
 */
#include "stations/juice/Juice.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/sound/SoundManager.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(Juice, JuiceDish, JuiceDispenser, JuiceDishToolFX);
REGISTER_DISH_ROW(BrewedDishHandler, JuiceDishHandler, juiceDishes, JuiceDish);

void JuiceDishToolFX::Describe(Fields& fields) {
    PouringGlassFX::Describe(fields);
    REQUIRED_FIELDS(juiceDhar);
}

void JuiceDishToolFX::OnCookingStart(Juice& juice) { SetPouring(true, juice, *juiceDhar); }

void JuiceDishToolFX::OnCookingDone(Juice& juice) {
    // Takes the same stream and glass as the start did, so that the pour switched on there is the
    // one that ends.
    SetPouring(false, juice, *juiceDhar);
    juice.PlaySqueezeAnimation();
}

void JuiceDishToolFX::AutoAssign() {
    AssignGlasses();
    AssignChild(*this, "Particle System - Juice", juiceDhar);
}

void JuiceDish::Describe(Fields& fields) {
    BrewedDish::Describe(fields);
    REQUIRED_FIELDS(juiceDispenser, glassShadow, juiceDishToolFX);
}

BrewingDispenser& JuiceDish::Holder() const { return *juiceDispenser; }

void JuiceDish::LoadDishes() {
    BrewedDish::LoadDishes();
    // A glass stands here from now on, and nothing in this class brings the shadow back.
    glassShadow->SetEnabled(false);
}

void JuiceDish::StartEffects() {
    BrewedDish::StartEffects();
    juiceDishToolFX->OnCookingStart(juice());
}

void JuiceDish::StopEffects() {
    BrewedDish::StopEffects();
    SoundManager::Instance->PlayItemReady();
    juiceDishToolFX->OnCookingDone(juice());
}

void JuiceDispenser::Describe(Fields& fields) {
    BrewingDispenser::Describe(fields);
    REQUIRED_FIELDS(juiceDishes);
}
