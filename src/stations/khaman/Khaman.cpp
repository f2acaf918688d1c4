/*
 * Finds the khaman oven's smoke, door and glow among its children, so that these references of
 * OvenFx need not be set by hand.
 */
#include "stations/khaman/Khaman.h"

#include "engine/draw/SpriteRenderer.h"
#include "play/kitchen/ServingPlate.h"
#include "stations/standard/AssignChild.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

REGISTER_COMPONENTS(KhamanCookingToolFx);
// Steamed squares of gram flour sponge, cooked and served as the standard stations do.
REGISTER_COMPONENTS_AS(StandardDish, Khaman);
REGISTER_COMPONENTS_AS(RawFoodContainer, KhamanBatterContainer);
REGISTER_COMPONENTS_AS(StandardCookingTool, KhamanOven);
REGISTER_COMPONENTS_AS(ServingPlate, KhamanServingPlate);

void KhamanCookingToolFx::SetReferences() {
    AssignChild(*this, "Particle System - Oven Open Smoke", ovenOpenSmoke);
    AssignChild(*this, "Particle System - Oven Open Burnt Smoke", ovenOpenBurntSmoke);
    AssignChild(*this, "Particle System - Khaman Cooking Smoke", ovenInnerSmoke);
    AssignChild(*this, "Door - Image", ovenDoorSpriteRenderer);
    // A reference already set stays when no child has this name. The text has to match the child's
    // name letter for letter.
    if (const Ref<SceneObject> glow = Object().Find("Oven - Red Ligth Effect")) redLightEffect = glow;
}
