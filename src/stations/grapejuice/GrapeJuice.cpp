#include "stations/grapejuice/GrapeJuice.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "framework/sound/SoundManager.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(GrapeJuiceDish, GrapeJuiceDispenser);
REGISTER_COMPONENTS_AS(FoodItem, GrapeJuice);
REGISTER_DISH_ROW(BrewedDishHandler, GrapeJuiceDishHandler, grapeJuiceDish, GrapeJuiceDish);

void GrapeJuiceDish::Describe(Fields& fields) {
    BrewedDish::Describe(fields);
    REQUIRED_FIELDS(grapeJuiceDispenser, mixtureSpritesheet);
}

BrewingDispenser& GrapeJuiceDish::Holder() const { return *grapeJuiceDispenser; }

void GrapeJuiceDish::StartEffects() {
    BrewedDish::StartEffects();
    SoundManager::Instance->PlayPourSodaSFX();
    mixtureSpritesheet->SetActive(true);
}

void GrapeJuiceDish::StopEffects() {
    BrewedDish::StopEffects();
    mixtureSpritesheet->SetActive(false);
}

void GrapeJuiceDispenser::Describe(Fields& fields) {
    BrewingDispenser::Describe(fields);
    REQUIRED_FIELDS(grapeJuiceDishHandler);
}
