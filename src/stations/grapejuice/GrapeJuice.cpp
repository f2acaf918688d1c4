/*
 * Ties each grape juice glass to the dispenser that brews for it: the dish names its dispenser
 * through Holder, and the dispenser reaches its dishes through the dish handler.
 */
#include "stations/grapejuice/GrapeJuice.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(GrapeJuiceDish, GrapeJuiceDispenser);
REGISTER_COMPONENTS_AS(FoodItem, GrapeJuice);
REGISTER_DISH_ROW(BrewedDishHandler, GrapeJuiceDishHandler, grapeJuiceDish, GrapeJuiceDish);

void GrapeJuiceDish::Describe(Fields& fields) {
    BrewedDish::Describe(fields);
    REQUIRED_FIELDS(grapeJuiceDispenser, mixtureSpritesheet);
}

BrewingDispenser& GrapeJuiceDish::Holder() const { return *grapeJuiceDispenser; }

void GrapeJuiceDispenser::Describe(Fields& fields) {
    BrewingDispenser::Describe(fields);
    REQUIRED_FIELDS(grapeJuiceDishHandler);
}
