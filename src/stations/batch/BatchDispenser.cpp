/*
 * Runs a batch from its start to a filled row. PrepareFood starts the CookingTimer routine, which
 * shows the timer, runs the starting cues and waits; EndBatch then hides the timer, runs the
 * closing cues and fills the dishes. OnCookingDone reaches the same end early. `isCooking` keeps a
 * second batch out in between, and LoadTimer must have run before a batch starts.
 */
#include "stations/batch/BatchDispenser.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "play/boosters/BoostManager.h"
#include "play/kitchen/CookTimer.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"

void BatchDispenser::Describe(Fields& fields) {
    Dispenser::Describe(fields);
    FIELDS(onCookingStart, onCookingDone);
}

// A batch has no one food to switch the parts of.
void BatchDispenser::Validate() {
    for (const auto& [cues, name] : {std::pair{&onCookingStart, "onCookingStart"}, {&onCookingDone, "onCookingDone"}}) {
        Check(*cues, name, *this);
        for (size_t i = 0; i < cues->size(); ++i) {
            if ((*cues)[i].TouchesFood()) {
                throw ContentError(fmt::format("{}: entry {}: a batch has no food to change", name, i));
            }
        }
    }
}

void BatchDispenser::StartEffects() { Run(onCookingStart, {this, nullptr, cookTime}); }

void BatchDispenser::StopEffects() { Run(onCookingDone, {this}); }

void BatchDispenser::Start() {
    // The booster is read here only, so one switched on later does not change this machine's
    // `cookTime`.
    if (BoostManager::instance->isInstantCook) cookTime = InstantCookTime();
    LoadTimer();
}

void BatchDispenser::SetFoodItemCost(int cost) {
    Dispenser::SetFoodItemCost(cost);
    itemCost = cost;
}

void BatchDispenser::LoadTimer() {
    // An existing timer is kept, so repeated calls make only one.
    if (!cookTimer) cookTimer = CookTimer::CreateHidden(*timerPosition);
}

void BatchDispenser::PrepareFood() {
    if (!isCooking) batch = StartRoutine(CookingTimer(cookTime));
}

Routine BatchDispenser::CookingTimer(float time) {
    isCooking = true;
    cookTimer->Object().SetActive(true);
    cookTimer->SetAsCooking();
    StartEffects();
    co_await Progress(time, [this](float t) {
        OnProgress(t);
        // The timer empties as the batch goes on: at t = 0.25 it shows 0.75.
        cookTimer->SetFillAmount(1 - t);
    });
    EndBatch();
}

void BatchDispenser::OnCookingDone() {
    // Otherwise the batch would go on under a machine that counts as idle, and a tap would start a second one.
    batch.Stop();
    EndBatch();
}

void BatchDispenser::EndBatch() {
    // Cleared first, so the cues and the filling of the row already find the machine idle.
    isCooking = false;
    // A tutorial may fill the row before the machine has started.
    if (cookTimer) cookTimer->Object().SetActive(false);
    StopEffects();
    FillDishes();
}

void BatchDispenser::FillDishes() {
    for (const Ref<BatchDish>& dish : Dishes()) {
        // The food is made only after the dish has asked for it, so none is spawned without a
        // place.
        if (dish->NeedsFood()) dish->LoadDish(*MakeFood());
    }
}

Ref<FoodItem> BatchDispenser::MakeFood() const {
    const Ref<FoodItem> food = FreshFood(eatableTemplate, itemCost);
    Dress(*food);
    return food;
}

void BatchDispenser::Dress(FoodItem& food) const { food.SetOnPlateSprite(); }

void SelfStartingDispenser::Start() {
    // Must come first: it settles `cookTime` and makes the timer that the batch uses.
    BatchDispenser::Start();
    PrepareFood();
}
