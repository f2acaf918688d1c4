/*
 * Bakes cakes for a row of stands and shows the batch inside the oven. StartEffects shuts the door
 * on a display cake behind frost, OnProgress recolours the frost, and StopEffects opens the door
 * and hides both.
 */
#include "stations/cake/Cake.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/AnimateScaleWithCurve.h"

REGISTER_COMPONENTS(CakeDish, CakeOven);
REGISTER_COMPONENTS_AS(FoodItem, Cake);
REGISTER_DISH_ROW(DishHandler, CakeDishHandler, cakeDish, CakeDish);

void CakeDish::ServeOnCakeDish(FoodItem& food) {
    // Named with its class on purpose: CakeDish overrides LoadDish to call this method, so a plain
    // call would recurse without end.
    BatchDish::LoadDish(food);
    food.SetOnPlateSprite();
}

void CakeOven::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(cakeDishHandler, door, doorOpenSprite, doorCloseSprite, freezeEffect, cake, freezeColor);
}

void CakeOven::StartEffects() {
    BatchDispenser::StartEffects();
    door->sprite = doorCloseSprite;
    // The template's picture is the one of the player's upgrade level only once the kitchen has been assembled.
    cake->GetComponent<SpriteRenderer>()->sprite = eatableTemplate->onCookedSprite;
    cake->Object().SetActive(true);
    cake->SetEnabled(true);
    freezeEffect->Object().SetActive(true);
    // Starts the frost at the gradient's first colour, so that it does not show the last batch's
    // final one until progress is reported.
    freezeEffect->color = freezeColor.Evaluate(0);
}

void CakeOven::OnProgress(float share) { freezeEffect->color = freezeColor.Evaluate(share); }

void CakeOven::StopEffects() {
    BatchDispenser::StopEffects();
    door->sprite = doorOpenSprite;
    cake->Object().SetActive(false);
    freezeEffect->Object().SetActive(false);
}
