#include "stations/vegsoup/VegSoup.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(VegSoupDispenser);
REGISTER_COMPONENTS_AS(FoodItem, VegSoup);
// A bowl takes taps itself, and the row's handler serves the first that is full.
REGISTER_COMPONENTS_AS(BatchDish, VegSoupDish);
REGISTER_DISH_ROW(DishHandler, VegSoupDispenserDishHandler, vegSoupDish, VegSoupDish);

void VegSoupDispenser::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(vegSoupDish, cookingSoup, vegSmoke);
}

void VegSoupDispenser::Dress(FoodItem& food) const { food.SetOnCookedSprite(); }
