/*
 * Describes the pan's two smokes and finds them by child name while authoring; container, pan and
 * plate are standard classes under thepla names.
 */
#include "stations/thepla/Thepla.h"

#include "engine/content/Fields.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(Thepla, TheplaCookingToolFx);
REGISTER_COMPONENTS_AS(RawFoodContainer, RawTheplaContainer);
REGISTER_COMPONENTS_AS(StandardCookingTool, TheplaPan);
REGISTER_COMPONENTS_AS(PlateHidingServingPlate, TheplaServingPlate);

void TheplaCookingToolFx::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(normalSmoke, burnSmoke);
}

void TheplaCookingToolFx::AutoAssign() {
    // Renaming either child breaks the lookup, which then leaves the field unchanged.
    AssignChild(*this, "Particle System - Thepla Smoke", normalSmoke);
    AssignChild(*this, "Particle System - Thepla Burning Smoke", burnSmoke);
}
