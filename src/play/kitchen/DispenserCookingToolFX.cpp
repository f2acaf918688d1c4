/*
 * Switches the `effectColaFill` object on when cooking starts, after the base class has done its
 * part, and off again once the food is cooked.
 */
#include "play/kitchen/DispenserCookingToolFX.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(DispenserCookingToolFX);

void DispenserCookingToolFX::Describe(Fields& fields) { REQUIRED_FIELDS(effectColaFill); }

void DispenserCookingToolFX::OnCookingStart(float cookTime, Eatable& foodItem) {
    CookingToolFX::OnCookingStart(cookTime, foodItem);
    effectColaFill->Object().SetActive(true);
}

void DispenserCookingToolFX::OnCooked(float) { effectColaFill->Object().SetActive(false); }
