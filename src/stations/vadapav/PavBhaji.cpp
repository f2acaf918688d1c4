/*
 * Registers the pav bhaji station, where the containers and the bread plate are stock classes
 * under names of their own, and fills and describes the references its parts need.
 */
#include "stations/vadapav/PavBhaji.h"

#include "engine/content/Fields.h"
#include "framework/motion/ItemAnimation.h"
#include "play/kitchen/FoodCookAlphaAnimation.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(PavBhaji, Bhaji, BhajiCookingToolFX, BhajiCookingTool);
REGISTER_COMPONENTS_AS(BreadContainer, PavBhajiContainer);
REGISTER_COMPONENTS_AS(BreadPlate, PavBhajiPlate);
REGISTER_COMPONENTS_AS(FillingContainer, BhajiContainer);

void Bhaji::Describe(Fields& fields) {
    Filling::Describe(fields);
    REQUIRED_FIELDS(squeezeAnimation, foodCookAlphaAnimation);
}

void BhajiCookingToolFX::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(effectFryingSmoke, effectBurnSomke);
}

// The link to the content is by child name, so a particle system renamed there must be renamed
// here too.
void BhajiCookingToolFX::AutoAssign() {
    AssignChild(*this, "Particle System - Steam", effectFryingSmoke);
    AssignChild(*this, "Particle System - Burn Smoke", effectBurnSomke);
}
