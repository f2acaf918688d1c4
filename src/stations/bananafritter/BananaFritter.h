#pragma once

#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

/// A plate of fritters beside the kadai. Only the row's handler serves it.
class BananaFritterPlate final : public BatchDish {
public:
    void LoadDish(FoodItem& food) override { ServeOnBananaFritterPlate(food); }
    void ServeOnBananaFritterPlate(FoodItem& food) { BatchDish::LoadDish(food); }
};

/// Fries a batch of banana fritters for the empty plates when it is tapped; its oil is a cue of its content.
class BananaFritterFryer final : public TapStartedDispenser {
public:
    Ref<DishHandler> bananaFritterPlateHandler;

    DishRow Dishes() const override { return bananaFritterPlateHandler->Dishes(); }
    void FillDishes() override { bananaFritterPlateHandler->LoadDishes(eatableTemplate, itemCost); }

    void Describe(Fields& fields) override;

protected:
    float InstantCookTime() const override { return 0.1f; }
};
