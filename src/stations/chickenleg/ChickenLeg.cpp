/*
 * Sets up the chicken leg station by registering standard classes under its own names, and gives
 * only the cooking tool's effects a class of their own, which holds two smokes and the frying
 * bubbles.
 */
#include "stations/chickenleg/ChickenLeg.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "stations/standard/AssignChild.h"
#include "stations/standard/PlateHidingServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

REGISTER_COMPONENTS(ChickenLegCookingToolFX);
// Fried chicken legs, cooked and served as the standard stations do; the serving plate stands in for their own.
REGISTER_COMPONENTS_AS(StandardDish, ChickenLeg);
REGISTER_COMPONENTS_AS(RawFoodContainer, ChickenLegContainer);
REGISTER_COMPONENTS_AS(StandardCookingTool, ChickenLegCookingTool);
REGISTER_COMPONENTS_AS(PlateHidingServingPlate, ChickenLegServingPlate);

void ChickenLegCookingToolFX::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(burnSmoke, cookingSmoke, chickenCookingBubbles);
}

// Fills the three fields that Describe requires from children with these names, so renaming a
// child means changing its string here too.
void ChickenLegCookingToolFX::AutoAssign() {
    AssignChild(*this, "Particle System - Chicken Smoke", cookingSmoke);
    AssignChild(*this, "Particle System - Chicken Burning Smoke", burnSmoke);
    AssignChild(*this, "Chicken Frying Bubbles", chickenCookingBubbles);
}
