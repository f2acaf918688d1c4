#pragma once

#include <vector>

#include "play/kitchen/CookingToolFX.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

class ItemAnimation;

/// The stand of one cotton candy. It pulses when it is filled, and not when it is tapped.
class CottonCandyDish final : public BatchDish {
public:
    void LoadDish(FoodItem& food) override { ServeOnGulabJamunDish(food); }
    void ServeOnGulabJamunDish(FoodItem& food) { BatchDish::LoadDish(food); }
    void OnClicked() override;
};

/// The floss that spins in the maker's bowl, and the maker's squeeze.
class CottonCandyMakerFx final : public CookingToolFX {
public:
    Ref<SceneObject> cottonCandyEffect;
    Ref<ItemAnimation> itemAnimation;

    void Describe(Fields& fields) override;
};

/// Spins a cotton candy for every empty stand when it is tapped.
class CottonCandyMaker final : public TapStartedDispenser {
public:
    std::vector<Ref<CottonCandyDish>> cottonCandyDish;
    Ref<CottonCandyMakerFx> cottonCandyMakerFx;

    DishRow Dishes() const override { return {cottonCandyDish.begin(), cottonCandyDish.end()}; }

    void Describe(Fields& fields) override;

protected:
    void StartEffects() override;
    void StopEffects() override;
    void Dress(FoodItem& food) const override { food.SetOnCookedSprite(); }

private:
    void SetSpinning(bool isSpinning);
};
