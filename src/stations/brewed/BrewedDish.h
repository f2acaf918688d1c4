#pragma once

#include "stations/batch/BatchDish.h"
#include "stations/batch/DishHandler.h"
#include "stations/cues/Cue.h"

class BrewingDispenser;
class CookTimer;

/// One place in a row of drinks. It brews its own drink under its own dial, and the next as soon as that is served.
class BrewedDish : public BatchDish {
public:
    bool isCooking = false;
    Ref<SceneObject> timerPosition;
    Ref<CookTimer> cookTimer;
    /// Shown while it brews, if it has one.
    Ref<SceneObject> pouring;
    /// What a brew shows as it starts and as it ends; the food is the drink that brews.
    Cues onCookingStart;
    Cues onCookingDone;

    /// Where its drink, cook time and price come from.
    virtual BrewingDispenser& Holder() const = 0;
    /// A place that content marks full from the start never brews, and holds nothing to serve.
    bool IsReady() const override { return !isEmpty && !isCooking && foodItem; }
    void LoadTimer();
    /// Brews, if it is empty.
    virtual void LoadDishes();
    /// Takes a new drink, which counts as brewing.
    void ServeOnColaDish(FoodItem& drink);
    /// Serves the drink if it can; either way the drink that then stands here squeezes.
    void OnClicked() override;

    void Describe(Fields& fields) override;

protected:
    void OnServedSuccessfully() override { PrepareFood(); }
    /// Where a new drink is put: the placing step of the family.
    virtual void Place(FoodItem& drink) { ServeOnColaDish(drink); }

    // What tells one drink from another: the sights and sounds of a brew's start and of its end. These run the cues;
    // a family that shows more overrides them, and an override runs these first.
    virtual void StartEffects();
    virtual void StopEffects();
    void Validate() override;

private:
    void PrepareFood();
    Routine CookingTimer(float time);
    void OnCookingDone();
    void ShowBrewing(bool isShown);
};

/// The tap area over a row of brewed drinks.
class BrewedDishHandler : public DishHandler {
public:
    void LoadDishes() { StartBrewing(Dishes()); }
    /// Gives every place its dial and its first drink.
    static void StartBrewing(const DishRow& dishes);
};
