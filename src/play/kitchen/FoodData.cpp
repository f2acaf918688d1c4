/*
 * Registers the dish list as content, with `foodItems` as a required field.
 */
#include "play/kitchen/FoodData.h"

#include "engine/content/Fields.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(FoodData);

void FoodData::Describe(Fields& fields) { REQUIRED_FIELDS(foodItems); }
