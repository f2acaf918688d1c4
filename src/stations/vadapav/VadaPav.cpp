/*
 * Opens the roll when its first filling arrives, and switches the frying oil between a simmer and
 * a hard boil. The roll's pictures are picked by upgrade level from lists in the content.
 */
#include "stations/vadapav/VadaPav.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "framework/motion/ItemAnimation.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(VadaPav, Vada, VadaCookingToolFX);
REGISTER_COMPONENTS_AS(BreadContainer, VadaPavContainer);
REGISTER_COMPONENTS_AS(BreadPlate, VadaPavPlate);
REGISTER_COMPONENTS_AS(FillingContainer, VadaContainer);
REGISTER_COMPONENTS_AS(PavShopPan, VadaCookingTool);

namespace {
constexpr int TOP_PART_ORDER = 8;

struct Bubbling {
    float emissionRate;
    float playbackSpeed;
};
constexpr Bubbling FRYING{50, 1.5f};
constexpr Bubbling RESTING{10, 1};
}  // namespace

void VadaPav::Describe(Fields& fields) {
    Bun::Describe(fields);
    REQUIRED_FIELDS(plateClosePavSprites, pavBases, pavTopParts);
}

// The new ingredient is already counted here, so a size of 1 means the first one; later ones leave
// the open roll alone. Each list needs a picture for the current upgrade level, or `at` throws.
void VadaPav::OnIngredientAdded() {
    if (ingredients.size() == 1) Open(pavBases.at(upgradeIndex), pavTopParts.at(upgradeIndex), TOP_PART_ORDER);
}

void Vada::Describe(Fields& fields) {
    Filling::Describe(fields);
    REQUIRED_FIELDS(myAnimation, squeezeAnimation);
}

void VadaCookingToolFX::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(effectFryingBubble, effectFryingSmoke, effectBurnSomke);
}

// Act passes true for COOKING_START, COOKED and BURNT. With another hook the emission rate falls
// from 50 to 10 and the playback speed from 1.5 to 1.
void VadaCookingToolFX::TogglePanBubbles(bool isFrying) {
    const Bubbling bubbling = isFrying ? FRYING : RESTING;
    effectFryingBubble->emissionRate = bubbling.emissionRate;
    effectFryingBubble->playbackSpeed = bubbling.playbackSpeed;
}

void VadaCookingToolFX::AutoAssign() {
    AssignChild(*this, "CokkingBubbles", effectFryingBubble);
    AssignChild(*this, "Particle System - Steam", effectFryingSmoke);
    AssignChild(*this, "Particle System - Burn Smoke", effectBurnSomke);
}
