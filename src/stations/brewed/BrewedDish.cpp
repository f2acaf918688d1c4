/*
 * Runs the brewing cycle of one place: take a drink from the holder, show the dial, count down,
 * then reveal the finished drink. Serving calls PrepareFood again, so the cycle repeats without
 * the dispenser. StartBrewing sets off the first round for a whole row.
 */
#include "stations/brewed/BrewedDish.h"

#include "engine/content/Fields.h"
#include "play/kitchen/CookTimer.h"
#include "play/kitchen/FoodItem.h"
#include "stations/brewed/BrewingDispenser.h"

void BrewedDish::Describe(Fields& fields) {
    BatchDish::Describe(fields);
    FIELDS(pouring, onCookingStart, onCookingDone);
    REQUIRED_FIELDS(timerPosition);
}

void BrewedDish::Validate() {
    Check(onCookingStart, "onCookingStart", *this);
    Check(onCookingDone, "onCookingDone", *this);
}

void BrewedDish::StartEffects() { Run(onCookingStart, {this, foodItem, Holder().cookTime}); }

void BrewedDish::StopEffects() { Run(onCookingDone, {this, foodItem}); }

void BrewedDish::LoadTimer() { cookTimer = CookTimer::CreateHidden(*timerPosition); }

void BrewedDish::LoadDishes() {
    if (isEmpty) PrepareFood();
}

void BrewedDish::PrepareFood() {
    // The drink is placed first because StartEffects passes foodItem to the cues, and overrides
    // may dereference it.
    Place(*Holder().TakeDrink());
    ShowBrewing(true);
    StartEffects();
    StartRoutine(CookingTimer(Holder().cookTime));
}

void BrewedDish::ServeOnColaDish(FoodItem& drink) {
    LoadDish(drink);
    isCooking = true;
}

Routine BrewedDish::CookingTimer(float time) {
    cookTimer->SetAsCooking();
    co_await cookTimer->CountDown(time);
    OnCookingDone();
}

void BrewedDish::OnCookingDone() {
    isCooking = false;
    // The finished picture is set before StopEffects, which may uncover the drink, as it does for
    // beer.
    foodItem->SetOnPlateSprite();
    ShowBrewing(false);
    StopEffects();
}

void BrewedDish::ShowBrewing(bool isShown) {
    cookTimer->Object().SetActive(isShown);
    if (pouring) pouring->SetActive(isShown);
}

void BrewedDish::OnClicked() {
    if (CanServe()) OnServedSuccessfully();
    if (foodItem) foodItem->PlaySqueezeAnimation();
}

void BrewedDishHandler::StartBrewing(const DishRow& dishes) {
    for (const Ref<BatchDish>& each : dishes) {
        const Ref<BrewedDish> dish = each.As<BrewedDish>();
        // The dial must exist before LoadDishes, since brewing activates it at once.
        dish->LoadTimer();
        dish->LoadDishes();
    }
}
