/*
 * Declares the jalebi pan and its dishes, where the pan leaves the row of dishes and their filling
 * to the dish handler.
 */
#pragma once

#include <vector>

#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

// A declaration is enough here, as the calls to it are in the source file.
class JalebiCookingToolFx;

class JalebiDish final : public BatchDish {
public:
    void LoadDish(FoodItem& food) override { ServeOnJalebiDish(food); }
    void ServeOnJalebiDish(FoodItem& food) { BatchDish::LoadDish(food); }
};
/// The pan into which a cone pipes a batch of jalebis.
class JalebiMaker final : public TapStartedDispenser {
public:
    /// The tray of ready jalebis.
    Ref<DishHandler> jalebiDishHandler;
    Ref<JalebiCookingToolFx> jalebiCookingToolFx;

    DishRow Dishes() const override { return jalebiDishHandler->Dishes(); }
    // The handler fills the tray itself, from the maker's template and item cost.
    void FillDishes() override { jalebiDishHandler->LoadDishes(eatableTemplate, itemCost); }

    void Describe(Fields& fields) override;

protected:
    float InstantCookTime() const override { return 0.1f; }
    void StartEffects() override;
    void StopEffects() override;
};
