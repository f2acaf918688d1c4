#pragma once

#include <vector>

#include "play/kitchen/FoodItem.h"
#include "stations/brewed/BrewedDish.h"
#include "stations/brewed/BrewingDispenser.h"

class CherryJuicer;

/// A place for a glass of cherry juice. Every brew sets the juicer mixing.
class CherryJuiceDish final : public BrewedDish {
public:
    Ref<CherryJuicer> cherryJuicer;

    BrewingDispenser& Holder() const override;
    /// The juice takes the place's size.
    void ServeOnCherryDish(FoodItem& juice);

    void Describe(Fields& fields) override;

protected:
    void Place(FoodItem& juice) override { ServeOnCherryDish(juice); }
    void StartEffects() override;
};

/// One mixer for the whole row: it runs until the last brew that was started is done.
class CherryJuicer final : public BrewingDispenser {
public:
    Ref<BrewedDishHandler> cherryJuiceDishHandler;
    Ref<SceneObject> mix;

    DishRow Dishes() const override { return cherryJuiceDishHandler->Dishes(); }
    void GiveDish() override { cherryJuiceDishHandler->OnClicked(); }
    void ShowMixingEffect(float time);

    void Describe(Fields& fields) override;

protected:
    void LoadDishes() override { cherryJuiceDishHandler->LoadDishes(); }

private:
    RoutineHandle MixFX;
};
