#pragma once

#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

class Animator;
class SoupPot;
class SpriteAnimation;

/// A bowl in the soup pot's row. It takes no taps of its own: the row's handler serves it.
class SoupDish final : public BatchDish {
public:
    Ref<SoupPot> soupPot;

    /// Takes a new bowl of soup from the pot.
    void LoadDishes();
    void LoadDish(FoodItem& food) override { ServeOnSoupDish(food); }
    void ServeOnSoupDish(FoodItem& food) { BatchDish::LoadDish(food); }
    void OnClicked() override;

    void Describe(Fields& fields) override;

protected:
    void OnServedSuccessfully() override;
};

/// The tap area over the pot's row of bowls.
class SoupDishHandler final : public DishHandler {
public:
    /// Fills the bowls from the first up to the first that still holds soup.
    void LoadDishes();
};

/// Cooks a pot of soup when the shift starts and after every serve, and ladles it into the empty bowls at the front
/// of its row.
class SoupPot final : public SelfStartingDispenser {
public:
    Ref<SoupDishHandler> soupDishHandler;
    /// The soup simmering in the pot during a batch.
    Ref<SpriteAnimation> soup;
    /// Stirs while a batch runs.
    Ref<Animator> ladle;

    DishRow Dishes() const override { return soupDishHandler->Dishes(); }
    void FillDishes() override { soupDishHandler->LoadDishes(); }

    void Describe(Fields& fields) override;

protected:
    void StartEffects() override;
    void StopEffects() override;

private:
    void SetEffects(bool status);
};
