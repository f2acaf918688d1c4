/*
 * Swaps a brewing drink for a front and back glass with a stream, and swaps it back afterwards.
 */
#include "stations/brewed/PouringGlassFX.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "play/kitchen/FoodItem.h"
#include "stations/standard/AssignChild.h"

void PouringGlassFX::Describe(Fields& fields) { REQUIRED_FIELDS(frontGlass, backGlass); }

void PouringGlassFX::SetPouring(bool isPouring, FoodItem& drink, ParticleEffect& stream) {
    // Only the renderer is switched, so the drink's object stays active and other parts of it must
    // be hidden by the caller.
    drink.spriteRenderer->SetEnabled(!isPouring);
    frontGlass->Object().SetActive(isPouring);
    backGlass->Object().SetActive(isPouring);
    stream.Object().SetActive(isPouring);
    // Played only after its object has been activated above.
    if (isPouring) stream.Play();
}

void PouringGlassFX::AssignGlasses() {
    AssignChild(*this, "Glass Front", frontGlass);
    AssignChild(*this, "Glass Back", backGlass);
}
