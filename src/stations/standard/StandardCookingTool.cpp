/*
 * Carries food from raw to plate or bin. `Cook` takes the food and starts the timer,
 * `OnCookingDone` either begins the burning phase or ends the timer under a burn-proof boost, and
 * a tap then serves or throws away by the state flags. Subclasses change single steps through
 * `Lay`, `HandOn` and `ShowSafelyCooked`.
 */
#include "stations/standard/StandardCookingTool.h"

#include "play/boosters/BoostManager.h"
#include "play/kitchen/CookTimer.h"
#include "play/kitchen/CookingToolFX.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/ServingPlateHandler.h"

void StandardCookingTool::HandleReferences() { servingPlateHandler = Partner().GetComponent<ServingPlateHandler>(); }

void StandardCookingTool::StartCooking(Eatable& item) {
    CookingTool::StartCooking(item);
    Cook(item);
}

void StandardCookingTool::Cook(Eatable& item) {
    currentFoodItem = &item;
    // `OnClicked` chooses what to do by these flags, so they must describe the new food before any
    // tap.
    isEmpty = false;
    isBurned = false;
    item.SetCookingSprite();
    Lay(item);
    cookTimer->Object().SetActive(true);
    StartRoutine(CookingTimer(cookTime));
    toolFX->OnCookingStart(cookTime, item);
}

void StandardCookingTool::Lay(Eatable& item) {
    item.Object().SetParent(&Object());
    item.Object().SetPosition(toolFoodPosition->Position());
}

void StandardCookingTool::LayAtToolSize(Eatable& item) {
    // The class name is needed: an override of `Lay` may call this method, and a plain `Lay` would
    // call that override again without end.
    StandardCookingTool::Lay(item);
    // Set after the parent, because a local scale of 1 means the tool's size only once the food is
    // under the tool.
    item.Object().SetLocalScale(1);
}

void StandardCookingTool::LayAtToolScale(Eatable& item) {
    item.Object().SetLocalScale(Object().LocalScale());
    StandardCookingTool::Lay(item);
}

void StandardCookingTool::OnCookingDone() {
    CookingTool::OnCookingDone();
    currentFoodItem->SetOnCookedSprite();
    if (BoostManager::instance->isBurnProof) {
        DisableTimer();
        ShowSafelyCooked();
    } else {
        cookTimer->StartScaleDecreaseAnimation();
        OnFoodStartBurning();
    }
}

void StandardCookingTool::ShowSafelyCooked() { toolFX->OnCooked(0); }

void StandardCookingTool::OnClicked() {
    if (isCooking || isEmpty) return;
    if (!isBurned) {
        // If no plate takes the food, the tool is not reset and a later tap can try again.
        if (HandOn()) ResetTool();
    } else if (isDoubleClicked()) {
        ThrowInToDustbin();
        ResetTool();
    }
}

bool StandardCookingTool::HandOn() {
    if (!servingPlateHandler->IfFreeThenPlaceOnPlate(*currentFoodItem.As<FoodItem>())) return false;
    toolFX->OnItemPlateServed();
    return true;
}
