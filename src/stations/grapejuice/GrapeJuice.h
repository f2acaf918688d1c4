#pragma once

#include "stations/brewed/BrewedDish.h"
#include "stations/brewed/BrewingDispenser.h"

class GrapeJuiceDispenser;

/// A place for a glass of grape juice, over which the juice mixes while it brews: its content's cues pour with "Pour
/// Soda" and show `mixtureSpritesheet` as it starts, and hide it when the juice is ready.
class GrapeJuiceDish final : public BrewedDish {
public:
    Ref<GrapeJuiceDispenser> grapeJuiceDispenser;
    Ref<SceneObject> mixtureSpritesheet;

    BrewingDispenser& Holder() const override;

    void Describe(Fields& fields) override;
};

class GrapeJuiceDispenser final : public BrewingDispenser {
public:
    Ref<BrewedDishHandler> grapeJuiceDishHandler;

    DishRow Dishes() const override { return grapeJuiceDishHandler->Dishes(); }
    void GiveDish() override { grapeJuiceDishHandler->OnClicked(); }

    void Describe(Fields& fields) override;

protected:
    void LoadDishes() override { grapeJuiceDishHandler->LoadDishes(); }
};
