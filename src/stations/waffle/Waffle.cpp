/*
 * Registers the waffle station, whose dish, batter container, iron and plate are stock classes
 * under their own names, so that the iron's effects are the part with code here.
 */
#include "stations/waffle/Waffle.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(WaffleMakerFx);
// A waffle baked in its iron and served as the standard stations do.
REGISTER_COMPONENTS_AS(StandardDish, Waffle);
REGISTER_COMPONENTS_AS(RawFoodContainer, WaffleBatterContainer);
REGISTER_COMPONENTS_AS(StandardCookingTool, WaffleMaker);
REGISTER_COMPONENTS_AS(ServingPlate, WaffleServingPlate);

void WaffleMakerFx::Describe(Fields& fields) {
    DoorFx::Describe(fields);
    REQUIRED_FIELDS(ovenOpenSmoke, ovenCookingSmoke, ovenBurningSmoke);
}

// The door's renderer is inherited, so it is assigned here with the three kinds of smoke but is
// absent from the fields that Describe adds above.
void WaffleMakerFx::SetReferences() {
    AssignChild(*this, "Particle System - Waffle Open Smoke", ovenOpenSmoke);
    AssignChild(*this, "Particle System - Waffle Burning Smoke", ovenBurningSmoke);
    AssignChild(*this, "Particle System - Waffle Cooking Smoke", ovenCookingSmoke);
    AssignChild(*this, "Door - Image", ovenDoorSpriteRenderer);
}
