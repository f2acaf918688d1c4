/*
 * Supplies a row of brewing places with drinks, price and cook time. Start sets off the first
 * brews, and each place then calls TakeDrink for every further one.
 */
#include "stations/brewed/BrewingDispenser.h"

#include "engine/content/Fields.h"
#include "play/boosters/BoostManager.h"
#include "play/kitchen/FoodItem.h"
#include "stations/brewed/BrewedDish.h"

// The dials belong to the places, so it has no position for one.
void BrewingDispenser::Describe(Fields& fields) {
    FIELDS(cookTime);
    REQUIRED_FIELDS(eatableTemplate);
}

void BrewingDispenser::Start() {
    // Comes before LoadDishes, because the first countdowns read cookTime as they start.
    if (BoostManager::instance->isInstantCook) cookTime = 0;
    LoadDishes();
}

void BrewingDispenser::LoadDishes() { BrewedDishHandler::StartBrewing(Dishes()); }

Ref<FoodItem> BrewingDispenser::TakeDrink() const {
    const Ref<FoodItem> drink = FreshFood(eatableTemplate, itemCost);
    drink->SetCookingSprite();
    return drink;
}
