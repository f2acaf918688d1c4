#pragma once

#include <vector>

#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

class ParticleEffect;

/// A bowl of the dispenser's row, filled as a fritter plate is. It takes taps itself, and the row's handler serves the
/// first that is full.
class VegSoupDish final : public BatchDish {
public:
    void LoadDish(FoodItem& food) override { ServeOnBananaFritterPlate(food); }
    void ServeOnBananaFritterPlate(FoodItem& food) { BatchDish::LoadDish(food); }
};

/// Simmers a pot of soup for every empty bowl when it is tapped; the simmering soup and its steam are cues of its
/// content.
class VegSoupDispenser final : public TapStartedDispenser {
public:
    std::vector<Ref<BatchDish>> vegSoupDish;
    Ref<SceneObject> cookingSoup;
    Ref<ParticleEffect> vegSmoke;

    DishRow Dishes() const override { return vegSoupDish; }

    void Describe(Fields& fields) override;

protected:
    void Dress(FoodItem& food) const override;
};
