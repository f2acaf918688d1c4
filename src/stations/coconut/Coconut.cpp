/*
 * Runs a coconut station whose row of dishes and cutter refer to each other. A tap on the row goes
 * through the base handler and then asks the cutter for a batch if a dish is empty. The cutter's
 * FillDishes comes back to the row, which takes one food from the cutter for each dish that needs
 * it. The cutter's effect hooks drive an animation that poses knife and coconut from one progress
 * value.
 */
#include "stations/coconut/Coconut.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/draw/SpriteRenderer.h"

REGISTER_COMPONENTS(CoconutCuttingAnimation, CoconutDish, CoconutDishHandler, CoconutCutter);
REGISTER_COMPONENTS_AS(FoodItem, Coconut);

void CoconutCuttingAnimation::Describe(Fields& fields) {
    REQUIRED_FIELDS(knife, coconut, coconutSprite, knifeCuttingCurve, coconutRotationCurve, coconutMoveCurve);
    FIELDS(speed, knifeStartRotation, knifeEndRotation, coconutStartRotation, coconutEndRotation, coconutStartPos,
           coconutEndPos, coconutColor);
}

void CoconutCuttingAnimation::StartAnimation(float time) {
    speed = time;
    // A cut still running is stopped first, or two routines would pose the same knife and coconut
    // in turn.
    cutting.Stop();
    cutting = StartRoutine(Cut());
}

// Progress 0 gives the start values as long as the curves are 0 there.
void CoconutCuttingAnimation::StopAnimation() { Pose(0); }

Routine CoconutCuttingAnimation::Cut() {
    co_await Progress(speed, [this](float progress) { Pose(progress); });
}

// The curves may overshoot their ends: a knife that bounces, a coconut that rolls past.
void CoconutCuttingAnimation::Pose(float progress) {
    // Start plus the difference times the curve: from 10 to -30 degrees, a curve value of 0.5
    // gives -10, and an overshoot of 1.1 gives -34.
    knife->SetLocalRotation(knifeStartRotation +
                            (knifeEndRotation - knifeStartRotation) * knifeCuttingCurve.Evaluate(progress));
    coconut->SetLocalRotation(coconutStartRotation +
                              (coconutEndRotation - coconutStartRotation) * coconutRotationCurve.Evaluate(progress));
    coconut->SetLocalPosition(coconutStartPos +
                              (coconutEndPos - coconutStartPos) * coconutMoveCurve.Evaluate(progress));
    coconutSprite->color = coconutColor.Evaluate(progress);
}

void CoconutDishHandler::Describe(Fields& fields) { REQUIRED_FIELDS(coconutCutter, coconutDish); }

void CoconutDishHandler::OnClicked() {
    DishHandler::OnClicked();
    // Counted after the base call, so a dish emptied by this very tap is included.
    if (GetNoEmptyDishes() > 0) coconutCutter->PrepareFood();
}

void CoconutDish::ServeOnCoconutPlate(FoodItem& food) {
    Log::Info("Coconut Served ");
    // The base is named outright: this class's LoadDish forwards here, so a plain call would
    // recurse without end.
    BatchDish::LoadDish(food);
}

void CoconutDishHandler::PlaceCoconutOnPlate() {
    for (const Ref<CoconutDish>& dish : coconutDish) {
        // Asked before MakeFood, so that no food is made without a place: if one of three dishes
        // needs none, two are made.
        if (!dish->NeedsFood()) continue;
        Log::Info("???? Coconut");
        dish->ServeOnCoconutPlate(*coconutCutter->MakeFood());
    }
}

void CoconutCutter::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(coconutDishHandler, coconutCuttingAnimation);
}

void CoconutCutter::StartEffects() {
    BatchDispenser::StartEffects();
    // The batch's own length goes in, so that the cut is paced to last as long as the batch.
    coconutCuttingAnimation->StartAnimation(cookTime);
}

void CoconutCutter::StopEffects() {
    BatchDispenser::StopEffects();
    coconutCuttingAnimation->StopAnimation();
}
