#pragma once

#include <vector>

#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

class ColaDispenser;
class GlassMove;
class ParticleEffect;

/// A glass of cola, which fizzes when it lands.
class ColaItem final : public FoodItem {
public:
    Ref<ParticleEffect> bubbles;

    void Describe(Fields& fields) override;
};

/// A place for one cola. It counts as empty until the cola has flown in from the spout.
class ColaDish final : public BatchDish {
public:
    Ref<GlassMove> glassMove;
    Vec2 dishScale{1};

    bool NeedsFood() const override { return isEmpty && !isColaOnItsWay; }
    /// The flight starts from where the cola is.
    void LoadDish(FoodItem& food) override { ServeOnColaDish(food, food.Object().Position()); }
    void ServeOnColaDish(FoodItem& item, Vec2 spwanPoint);
    void OnColaReached();

    void Describe(Fields& fields) override;

private:
    bool isColaOnItsWay = false;
};

/// The row of colas. Every tap on it also sets the machine going if a place is empty.
class ColaDishHandler final : public DishHandler {
public:
    Ref<ColaDispenser> colaDispenser;
    std::vector<Ref<ColaDish>> colaDishes;

    DishRow Dishes() const override { return {colaDishes.begin(), colaDishes.end()}; }
    void OnClicked() override;
    /// Sends a fresh cola from the spout to every glass that waits for one.
    void AnimateColaToDishes();

    void Describe(Fields& fields) override;
};

/// The cola machine: pours one glass under its spout, and then sends a cola to every empty place.
class ColaDispenser final : public SelfStartingDispenser {
public:
    Ref<ColaDishHandler> colaDishHandler;
    Ref<SceneObject> colaSpwanPoint;
    /// Shown while a batch pours; its content says so in cues.
    Ref<SceneObject> dispenserGlass;

    DishRow Dishes() const override { return colaDishHandler->Dishes(); }
    void GiveDish() override { colaDishHandler->OnClicked(); }
    void FillDishes() override { colaDishHandler->AnimateColaToDishes(); }

    void Describe(Fields& fields) override;

protected:
    void Dress(FoodItem& food) const override;
};
