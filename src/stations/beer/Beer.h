#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "play/kitchen/FoodItem.h"
#include "stations/brewed/BrewedDish.h"
#include "stations/brewed/BrewingDispenser.h"
#include "stations/brewed/PouringGlassFX.h"

class BeerDispenser;
class ParticleEffect;

/// A glass of beer, with its head of foam and its rising bubbles.
class Beer final : public FoodItem {
public:
    /// Over the glass, on a sorting group of its own.
    Ref<ParticleEffect> beerBubbles;
    /// Its sprite loops.
    Ref<SceneObject> foam;

    /// Draws the foam just above the beer and the bubbles above the foam.
    void SetSortOrderFromParentersOrder();

    void Describe(Fields& fields) override;
};

/// The glass of the player's upgrade level, filling under the tap; it stands in for the beer while it pours.
class BeerDishToolFX final : public PouringGlassFX {
public:
    /// By the glass's upgrade level.
    std::vector<Sprite> frontGlasses;
    std::vector<Sprite> backGlasses;
    /// The pouring beer.
    Ref<ParticleEffect> beer;

    void OnCookingStart(Beer& beerGlass, int currentGlassUpgradeIndex);
    void OnCookingDone(Beer& beerGlass);
    void AutoAssign();

    void Describe(Fields& fields) override;
};

/// A place under one tap of the beer dispenser.
class BeerDish final : public BrewedDish {
public:
    Ref<BeerDispenser> beerDispenser;
    Ref<BeerDishToolFX> beerDishToolFX;

    BrewingDispenser& Holder() const override;

    void Describe(Fields& fields) override;

protected:
    void StartEffects() override;
    void StopEffects() override;

private:
    Beer& beer() const { return *foodItem.As<Beer>(); }
};

class BeerDispenser final : public BrewingDispenser {
public:
    Ref<BrewedDishHandler> beerDispenserHandler;

    DishRow Dishes() const override { return beerDispenserHandler->Dishes(); }
    void GiveDish() override { beerDispenserHandler->OnClicked(); }

    void Describe(Fields& fields) override;

protected:
    void LoadDishes() override { beerDispenserHandler->LoadDishes(); }
};
