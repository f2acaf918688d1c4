#pragma once

#include "engine/core/Curve.h"
#include "engine/draw/Sprite.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

class AnimateScaleWithCurve;
class SpriteRenderer;

/// A stand for one cake, which is served on a plate of its own and shows as it looks on that plate.
class CakeDish final : public BatchDish {
public:
    void LoadDish(FoodItem& food) override { ServeOnCakeDish(food); }
    void ServeOnCakeDish(FoodItem& food);
};

/// Bakes a cake for every empty stand of its row when it is tapped. While it bakes, its door is shut on a cake that
/// rises inside, behind frost whose colour runs through `freezeColor`.
class CakeOven final : public TapStartedDispenser {
public:
    Ref<DishHandler> cakeDishHandler;
    Ref<SpriteRenderer> door;
    Sprite doorOpenSprite;
    Sprite doorCloseSprite;
    Ref<SpriteRenderer> freezeEffect;
    /// Shows the cake as it comes out, at the player's upgrade level.
    Ref<AnimateScaleWithCurve> cake;
    /// Over the progress of a batch.
    Gradient freezeColor;

    DishRow Dishes() const override { return cakeDishHandler->Dishes(); }
    void FillDishes() override { cakeDishHandler->LoadDishes(eatableTemplate, itemCost); }

    void Describe(Fields& fields) override;

protected:
    void StartEffects() override;
    void OnProgress(float share) override;
    void StopEffects() override;
};
