/*
 * Switches the frying picture on and off with the batch, after the base class has run its own
 * effects.
 */
#include "stations/jalebi/Jalebi.h"

#include "engine/content/Fields.h"
#include "stations/jalebi/JalebiEffects.h"

REGISTER_COMPONENTS(JalebiDish, JalebiMaker);
// Fried spirals in syrup.
REGISTER_COMPONENTS_AS(FoodItem, Jalebi);
REGISTER_DISH_ROW(DishHandler, JalebiDishHandler, jalebiDishes, JalebiDish);

void JalebiMaker::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(jalebiDishHandler, jalebiCookingToolFx);
}

void JalebiMaker::StartEffects() {
    BatchDispenser::StartEffects();
    // The cook time goes along so that the clip lasts as long as the batch.
    jalebiCookingToolFx->SetJalebi(true, cookTime);
}

void JalebiMaker::StopEffects() {
    BatchDispenser::StopEffects();
    jalebiCookingToolFx->SetJalebi(false, 0);
}
