#pragma once

#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

class MoveWithCurveOptimized;
class ParticleEffect;

/// A place on the fryer's tray, which takes the vada at its own size; only the tray's handler takes taps.
class MeduVadaDish final : public BatchDish {
public:
    void LoadDish(FoodItem& food) override { ServeOnMeduVadaDish(food); }
    void ServeOnMeduVadaDish(FoodItem& food) { TakeDishSize(food); }
};

/// Fries a batch of vadas for every empty place of its row when it is tapped; a vada bobs in the bubbling oil while it
/// fries.
class MeduVadaFryer final : public TapStartedDispenser {
public:
    Ref<DishHandler> meduVadaDishHandler;
    /// Bobs while its object is shown.
    Ref<MoveWithCurveOptimized> meduVada;
    Ref<ParticleEffect> bubbles;

    DishRow Dishes() const override { return meduVadaDishHandler->Dishes(); }
    void FillDishes() override { meduVadaDishHandler->LoadDishes(eatableTemplate, itemCost); }

    void Describe(Fields& fields) override;

protected:
    float InstantCookTime() const override { return 0.1f; }
    void StartEffects() override;
    void StopEffects() override;

private:
    /// Shows the frying vada and the bubbles, or takes them away.
    void ShowMeduVadaCooking(bool status);
};
