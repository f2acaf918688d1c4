/*
 * Describes the donut's and the fryer's own parts to the content, and can find the fryer's three
 * particle effects by child name. When those play is left to the cue lists that CueFX describes.
 */
#include "stations/donut/Donut.h"

#include "engine/content/Fields.h"
#include "framework/motion/MoveWithCurveOptimized.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(RawDonut, DonutFryerFx);
// This name and the two below add no behaviour here; they stand for the shared classes.
REGISTER_COMPONENTS_AS(RawFoodContainer, RawDonutContainer);
REGISTER_COMPONENTS_AS(StandardCookingTool, DonutFryer);
REGISTER_COMPONENTS_AS(ServingPlate, DonutServingPlate);

void RawDonut::Describe(Fields& fields) {
    StandardDish::Describe(fields);
    REQUIRED_FIELDS(moveWithCurveOptimized);
}

void DonutFryerFx::Describe(Fields& fields) {
    // Without the base call the content could not fill the cue lists.
    CueFX::Describe(fields);
    REQUIRED_FIELDS(normalSmoke, burnSmoke, fryingBubbles);
}

// The two blanks before "Smoke" are in the names as the fryer's children have them.
void DonutFryerFx::AutoAssign() {
    AssignChild(*this, "Particle System - Donut  Smoke", normalSmoke);
    AssignChild(*this, "Particle System - Donut  Burning Smoke", burnSmoke);
    AssignChild(*this, "Particle System - Donut Frying Bubbles", fryingBubbles);
}
