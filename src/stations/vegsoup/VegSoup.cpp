/*
 * Registers the vegetable soup station and gives each helping its cooked picture when the
 * dispenser dresses it; the soup is a plain FoodItem under a name of its own.
 */
#include "stations/vegsoup/VegSoup.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(VegSoupDish, VegSoupDispenser);
REGISTER_COMPONENTS_AS(FoodItem, VegSoup);
REGISTER_DISH_ROW(DishHandler, VegSoupDispenserDishHandler, vegSoupDish, VegSoupDish);

void VegSoupDispenser::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(vegSoupDish, cookingSoup, vegSmoke);
}

void VegSoupDispenser::Dress(FoodItem& food) const { food.SetOnCookedSprite(); }
