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

/// A place for a cup under the coffee maker: the coffee drips into it while it brews, and the cup that is ready steams.
/// Its content's cues pour with "Pour Soda" and ring "Item Ready".
class CoffeeDish final : public BrewedDish {
public:
    Ref<CoffeeMaker> coffeeMaker;
    Ref<CoffeeMakerFX> coffeeMakerFX;

    BrewingDispenser& Holder() const override;

    void Describe(Fields& fields) override;

protected:
    void StartEffects() override;
    void StopEffects() override;
};

class CoffeeMaker final : public BrewingDispenser {
public:
    Ref<BrewedDishHandler> coffeeDishHandler;

    DishRow Dishes() const override { return coffeeDishHandler->Dishes(); }
    void GiveDish() override { coffeeDishHandler->OnClicked(); }

    void Describe(Fields& fields) override;

protected:
    void LoadDishes() override { coffeeDishHandler->LoadDishes(); }
};
