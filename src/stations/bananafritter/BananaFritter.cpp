/*
 * Registers the fritter station's types and describes the fryer's link to its row, which Dishes
 * and FillDishes dereference unchecked.
 */
#include "stations/bananafritter/BananaFritter.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(BananaFritterPlate, BananaFritterFryer);
REGISTER_COMPONENTS_AS(FoodItem, BananaFritter);
REGISTER_DISH_ROW(DishHandler, BananaFritterPlateHandler, bananaFritterPlate, BananaFritterPlate);

void BananaFritterFryer::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(bananaFritterPlateHandler);
}
