#include "stations/brewed/BrewedDish.h"

#include "engine/content/Fields.h"
#include "play/kitchen/CookTimer.h"
#include "play/kitchen/FoodItem.h"
#include "stations/brewed/BrewingDispenser.h"

void BrewedDish::Describe(Fields& fields) {
    BatchDish::Describe(fields);
    REQUIRED_FIELDS(timerPosition);
}

void BrewedDish::LoadTimer() { cookTimer = CookTimer::CreateHidden(*timerPosition); }

void BrewedDish::LoadDishes() {
    if (isEmpty) PrepareFood();
}

void BrewedDish::PrepareFood() {
    ServeOnColaDish(*Holder().TakeDrink());
    cookTimer->Object().SetActive(true);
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
    foodItem->SetOnPlateSprite();
    cookTimer->Object().SetActive(false);
    StopEffects();
}

void BrewedDish::OnClicked() {
    if (CanServe()) OnServedSuccessfully();
    if (foodItem) foodItem->PlaySqueezeAnimation();
}

void BrewedDishHandler::StartBrewing(const DishRow& dishes) {
    for (const Ref<BatchDish>& each : dishes) {
        const Ref<BrewedDish> dish = each.As<BrewedDish>();
        dish->LoadTimer();
        dish->LoadDishes();
    }
}
