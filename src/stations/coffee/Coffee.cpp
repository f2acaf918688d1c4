/*
 * Ties a cup's brewing to its particles: the dish's effect hooks run the base brewing effects
 * first and then switch between dripping coffee and steam. The maker supplies the row, and each
 * dish names its maker as the holder.
 */
#include "stations/coffee/Coffee.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(CoffeeMakerFX, CoffeeDish, CoffeeMaker);
REGISTER_COMPONENTS_AS(FoodItem, Coffee);
REGISTER_DISH_ROW(BrewedDishHandler, CoffeeDishHandler, coffeeDish, CoffeeDish);

void CoffeeMakerFX::Describe(Fields& fields) { REQUIRED_FIELDS(droppingCoffee, coffeeSmoke); }

void CoffeeMakerFX::PlayOnStartCooking() {
    droppingCoffee->Play();
    // Steam left from the cup before would otherwise rise while the new one brews.
    coffeeSmoke->Stop();
}

void CoffeeMakerFX::PlayOnCookingDone() {
    droppingCoffee->Stop();
    coffeeSmoke->Play();
}

void CoffeeDish::Describe(Fields& fields) {
    BrewedDish::Describe(fields);
    REQUIRED_FIELDS(coffeeMaker, coffeeMakerFX);
}

// The conversion to the base needs the whole CoffeeMaker, which the header defines after this
// class.
BrewingDispenser& CoffeeDish::Holder() const { return *coffeeMaker; }

void CoffeeDish::StartEffects() {
    BrewedDish::StartEffects();
    coffeeMakerFX->PlayOnStartCooking();
}

void CoffeeDish::StopEffects() {
    BrewedDish::StopEffects();
    coffeeMakerFX->PlayOnCookingDone();
}

void CoffeeMaker::Describe(Fields& fields) {
    BrewingDispenser::Describe(fields);
    REQUIRED_FIELDS(coffeeDishHandler);
}
