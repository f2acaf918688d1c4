/*
 * Declares the juice glasses, their places under the taps and the dispenser that lists them. Dish
 * and dispenser refer to each other: Holder leads from a place to its dispenser, and Dishes from
 * the dispenser to its places.
 */
#pragma once

#include <vector>

#include "play/kitchen/FoodItem.h"
#include "stations/brewed/BrewedDish.h"
#include "stations/brewed/BrewingDispenser.h"
#include "stations/brewed/PouringGlassFX.h"

class JuiceDispenser;

// Adds nothing to FoodItem, but as a type of its own it lets the tool effects accept only juice.
class Juice final : public FoodItem {};

class JuiceDishToolFX final : public PouringGlassFX {
public:
    /// The pouring stream.
    Ref<ParticleEffect> juiceDhar;

    void OnCookingStart(Juice& juice);
    void OnCookingDone(Juice& juice);
    void AutoAssign();

    void Describe(Fields& fields) override;
};

/// A place under one tap of the juice dispenser.
class JuiceDish final : public BrewedDish {
public:
    Ref<JuiceDispenser> juiceDispenser;
    /// Marks the place until its first glass stands there.
    Ref<SpriteRenderer> glassShadow;
    Ref<JuiceDishToolFX> juiceDishToolFX;

    BrewingDispenser& Holder() const override;
    void LoadDishes() override;

    void Describe(Fields& fields) override;

protected:
    void StartEffects() override;
    void StopEffects() override;

private:
    // foodItem must hold a Juice when the effects start or stop, since the result is dereferenced
    // at once.
    Juice& juice() const { return *foodItem.As<Juice>(); }
};

class JuiceDispenser final : public BrewingDispenser {
public:
    std::vector<Ref<JuiceDish>> juiceDishes;

    DishRow Dishes() const override { return {juiceDishes.begin(), juiceDishes.end()}; }

    void Describe(Fields& fields) override;
};
