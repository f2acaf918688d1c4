#pragma once

#include "play/kitchen/FoodItem.h"
#include "stations/brewed/BrewedDish.h"
#include "stations/brewed/BrewingDispenser.h"

class CoffeeMaker;
class ParticleEffect;

/// The coffee that drips into a cup while it brews, and the steam of a cup that is ready.
class CoffeeMakerFX final : public Component {
public:
    Ref<ParticleEffect> droppingCoffee;
    Ref<ParticleEffect> coffeeSmoke;

    void PlayOnStartCooking();
    void PlayOnCookingDone();

    void Describe(Fields& fields) override;
};

/// A place for a cup under the coffee maker. Its content's cues pour with "Pour Soda" and start the drip as it starts
/// (what `CoffeeMakerFX::PlayOnStartCooking` does), and ring "Item Ready" and steam when the cup is ready.
class CoffeeDish final : public BrewedDish {
public:
    Ref<CoffeeMaker> coffeeMaker;
    Ref<CoffeeMakerFX> coffeeMakerFX;

    BrewingDispenser& Holder() const override;

    void Describe(Fields& fields) override;
};

class CoffeeMaker final : public BrewingDispenser {
public:
    Ref<BrewedDishHandler> coffeeDishHandler;

    DishRow Dishes() const override { return coffeeDishHandler->Dishes(); }
    void GiveDish() override { coffeeDishHandler->OnClicked(); }

    void Describe(Fields& fields) override;
};
