/*
 * Keeps gulab jamun coming: a served bowl asks the maker for another batch, and the maker's effect
 * hooks show the frying jamun and the bubbles while that batch runs. The effect component doesn't
 * track the batch itself, so it relies on StopEffects following StartEffects.
 */
#include "stations/gulabjamun/GulabJamun.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/ItemAnimation.h"

REGISTER_COMPONENTS(GulabJamunDish, GulabJamunCookingToolFX, GulabJamunMaker);
REGISTER_COMPONENTS_AS(FoodItem, GulabJamun);

void GulabJamunDish::Describe(Fields& fields) {
    BatchDish::Describe(fields);
    REQUIRED_FIELDS(gulabJamunMaker);
}

void GulabJamunDish::OnClicked() {
    // A tap on a bowl that can't be served does nothing.
    if (CanServe()) OnServedSuccessfully();
}

void GulabJamunDish::OnServedSuccessfully() {
    BatchDish::OnServedSuccessfully();
    // Asked after the base class has dealt with the serve; the maker ignores it while a batch is
    // running.
    gulabJamunMaker->OnClicked();
}

void GulabJamunCookingToolFX::Describe(Fields& fields) {
    REQUIRED_FIELDS(fryingJamun, fryingJamunSprite, fryingBubbles);
}

void GulabJamunCookingToolFX::SetJamun(bool status) {
    fryingJamun->SetActive(status);
    fryingJamun->GetComponent<SpriteRenderer>()->sprite = fryingJamunSprite;
}

void GulabJamunCookingToolFX::PlayBubbles(bool status) {
    if (status) {
        fryingBubbles->Play();
    } else {
        fryingBubbles->Stop();
    }
}

void GulabJamunCookingToolFX::PlayJamunSqueeze() { fryingJamun->GetComponent<ItemAnimation>()->SetEnabled(true); }

void GulabJamunMaker::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(gulabJamunDish, gulabJamunCookingToolFX);
}

// The jamun bubble in the oil for as long as they fry.
void GulabJamunMaker::StartEffects() {
    BatchDispenser::StartEffects();
    gulabJamunCookingToolFX->SetJamun(true);
    // The squeeze is a component of the jamun object, which is made active first.
    gulabJamunCookingToolFX->PlayJamunSqueeze();
    gulabJamunCookingToolFX->PlayBubbles(true);
}

void GulabJamunMaker::StopEffects() {
    BatchDispenser::StopEffects();
    gulabJamunCookingToolFX->SetJamun(false);
    gulabJamunCookingToolFX->PlayBubbles(false);
}
