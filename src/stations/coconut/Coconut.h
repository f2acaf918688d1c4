#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

class CoconutCutter;
class SpriteRenderer;

/// The knife that comes down on a coconut and the coconut that turns under it, over one batch.
class CoconutCuttingAnimation final : public Component {
public:
    Ref<SceneObject> knife;
    Ref<SceneObject> coconut;
    Ref<SpriteRenderer> coconutSprite;
    /// How long a cut takes; every batch sets it to its own length.
    float speed = 1;
    // Angles in degrees, and places, at the curves' values 0 and 1.
    float knifeStartRotation = 0;
    float knifeEndRotation = 0;
    float coconutStartRotation = 0;
    float coconutEndRotation = 0;
    Vec2 coconutStartPos{0};
    Vec2 coconutEndPos{0};
    Curve knifeCuttingCurve;
    Curve coconutRotationCurve;
    Curve coconutMoveCurve;
    Gradient coconutColor;

    void StartAnimation(float time);
    /// Puts everything back as it stands before a cut.
    void StopAnimation();

    void Describe(Fields& fields) override;

private:
    Routine Cut();
    void Pose(float progress);

    RoutineHandle cutting;
};

/// A place for a coconut water in the cutter's row.
class CoconutDish final : public BatchDish {
public:
    void LoadDish(FoodItem& food) override { ServeOnCoconutPlate(food); }
    /// Says so on the console.
    void ServeOnCoconutPlate(FoodItem& food);
};

/// The row of coconuts. Every tap on it also sets the cutter going if a place is empty.
class CoconutDishHandler final : public DishHandler {
public:
    Ref<CoconutCutter> coconutCutter;
    std::vector<Ref<CoconutDish>> coconutDish;

    DishRow Dishes() const override { return {coconutDish.begin(), coconutDish.end()}; }
    void OnClicked() override;
    /// A fresh coconut water for every empty place, each said on the console as it is cut and as it is placed.
    void PlaceCoconutOnPlate();

    void Describe(Fields& fields) override;
};

/// Cuts coconuts for every empty place of its row: when the shift starts, and whenever a serve leaves one empty.
class CoconutCutter final : public SelfStartingDispenser {
public:
    Ref<CoconutDishHandler> coconutDishHandler;
    Ref<CoconutCuttingAnimation> coconutCuttingAnimation;

    DishRow Dishes() const override { return coconutDishHandler->Dishes(); }
    void GiveDish() override { coconutDishHandler->OnClicked(); }
    void FillDishes() override { coconutDishHandler->PlaceCoconutOnPlate(); }
    /// Unlike other machines, it leaves the template's price alone.
    void SetFoodItemCost(int cost) override { itemCost = cost; }

    void Describe(Fields& fields) override;

protected:
    void StartEffects() override;
    void StopEffects() override;
};
