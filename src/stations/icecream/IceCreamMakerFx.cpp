/*
 * Colours the mixer's cream by the raw cream's upgrade level, read once in Start, and squeezes the
 * machine together with the food in it.
 */
#include "stations/icecream/IceCreamMakerFx.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/ItemAnimation.h"
#include "framework/profile/PlayerManager.h"
#include "play/kitchen/FoodItem.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(IceCreamMakerFx);

namespace {
constexpr const char* RAW_CREAM_ID = "rawC";
}

void IceCreamMakerFx::Describe(Fields& fields) {
    MixerFx::Describe(fields);
    REQUIRED_FIELDS(stillCream, waveCream, machine, iceCreamGlassSprite, lineRenderer, lineMaterial, iceCreamColors,
                    iceCreamLineSprites);
}

void IceCreamMakerFx::Start() { SetColroFromUpgrade(PlayerManager::instance->GetUpgradeIndex(RAW_CREAM_ID)); }

void IceCreamMakerFx::SetColroFromUpgrade(int index) {
    // The index picks from both lists, and at() throws when it is past the end: with three
    // colours, 0 to 2 are valid. A new upgrade level therefore needs an entry in each list.
    stillCream->GetComponent<SpriteRenderer>()->color = iceCreamColors.at(index);
    waveCream->GetComponent<SpriteRenderer>()->color = iceCreamColors.at(index);
    lineMaterial->sprite = iceCreamLineSprites.at(index);
}

void IceCreamMakerFx::PlaySqueezeAnimation() {
    machine->SetEnabled(true);
    currentFoodItem.As<FoodItem>()->PlaySqueezeAnimation();
}

void IceCreamMakerFx::AutoAssign() {
    AssignChild(*this, "Machine", machine);
    AssignChild(*this, "Food Position", iceCreamGlassSprite);
    // Looked up by path below this object, so a renamed child is no longer found.
    waveCream = Object().Find("Machine/Cream");
    stillCream = Object().Find("Machine/Still - Cream");
    lineRenderer = Object().Find("Machine/Line");
}
