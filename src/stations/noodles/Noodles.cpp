/*
 * Registers the noodle and spring-roll stations, which share one moving dish, one tool and one
 * plate class under different names, and describes their parts. The two pots differ in code only
 * in the food name with which they look up their effects while being authored.
 */
#include "stations/noodles/Noodles.h"

#include <string>

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "framework/motion/MoveWithCurveOptimized.h"
#include "stations/standard/AssignChild.h"
#include "stations/standard/PlateHidingServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"

REGISTER_COMPONENTS(NoodlePotFx, SpringRollFryerFx);
REGISTER_COMPONENTS_AS(MovingDish, Noodles, SpringRoll);
REGISTER_COMPONENTS_AS(RawFoodContainer, RawNoodlesContainer, SpringRollContainer);
REGISTER_COMPONENTS_AS(ToolSizedCookingTool, NoodlePot, SpringRollFryer);
REGISTER_COMPONENTS_AS(PlateHidingServingPlate, NoodleBowlPlate, SpringRollPlate);

void MovingDish::Describe(Fields& fields) {
    StandardDish::Describe(fields);
    REQUIRED_FIELDS(moveWithCurveOptimized);
}

void FryingFx::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(normalSmoke, burnSmoke, fryingBubbles);
}

// The names must match the children exactly: "Noodles" looks for "Particle System - Noodles
// Smoke", then the same with "Burning Smoke" and "Bubbles". A child that is not found leaves its
// field as it was.
void FryingFx::AssignParts(std::string_view food) {
    const std::string prefix = "Particle System - " + std::string(food);
    AssignChild(*this, prefix + " Smoke", normalSmoke);
    AssignChild(*this, prefix + " Burning Smoke", burnSmoke);
    AssignChild(*this, prefix + " Bubbles", fryingBubbles);
}
