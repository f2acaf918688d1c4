/*
 * Holds one dish until a customer takes it or it is thrown away. `ServeOnPlate` gives the dish its
 * own plate, takes hold of it and keeps the callback. A tap then goes through `OnClicked` to
 * `ThrowOrServe`, and either way out ends in `ResetTool`. `isEmpty` and `currentFoodItem` change
 * together, in `Hold` and `ResetTool`.
 */
#include "play/kitchen/ServingPlate.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/sound/SoundManager.h"
#include "framework/tap/ClickAnimation.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"
#include "play/kitchen/PlatedDish.h"

namespace {
constexpr float DISH_SCALE_FACTOR = 0.9f;
}

void ServingPlate::Describe(Fields& fields) {
    RestaurantItem::Describe(fields);
    FIELDS(isThrowable, plateScale);
}

void ServingPlate::Awake() { clickAnimation = GetComponent<ClickAnimation>(); }

void ServingPlate::ServeOnPlate(FoodItem& item, std::function<void()> action) {
    SoundManager::Instance->PlayPutInPlate();
    GiveOwnPlate(item);
    Hold(item, std::move(action), DISH_SCALE_FACTOR);
    if (IsEnabled()) item.PlaySqueezeAnimation();
}

void ServingPlate::GiveOwnPlate(FoodItem& item) const {
    // One step below this plate's sorting order: 5 here gives the dish's plate 4.
    item.GeneratePlate(GetComponent<SpriteRenderer>()->sortingOrder - 1);
}

void ServingPlate::Hold(FoodItem& item, std::function<void()> action, float scaleFactor) {
    currentFoodItem = &item;
    onServedAction = std::move(action);
    isEmpty = false;
    // Placed in the plate's own space, since the plate may be in the middle of a bounce.
    item.Object().SetParent(&Object());
    item.Object().SetLocalPosition(Vec2(0));
    item.Object().SetLocalScale(plateScale * scaleFactor);
    clickAnimation->AnimateNow();
}

bool ServingPlate::IsAddIngredient(Ingredient& item) { return !PlatedDish::Take(currentFoodItem, item); }

void ServingPlate::OnClicked() {
    if (isEmpty) return;
    currentFoodItem->PlaySqueezeAnimation();
    ThrowOrServe();
}

void ServingPlate::ThrowOrServe() {
    // The first tap already tries to serve, so a second one finds the dish only if no customer
    // took it. A plate that is not throwable does not count taps at all.
    if (isThrowable && isDoubleClicked()) {
        ThrowInToDustbin();
        ResetTool();
    } else {
        ServePlateToCustomer();
    }
}

void ServingPlate::ServePlateToCustomer() {
    if (PlatedDish::Give(currentFoodItem)) OnServedToCustomer();
}

void ServingPlate::OnServedToCustomer() {
    // Has to run before `ResetTool`, which drops the callback. The plate still counts as full
    // meanwhile.
    if (onServedAction) onServedAction();
    ResetTool();
}

void ServingPlate::ThrowInToDustbin() { PlatedDish::Throw(*currentFoodItem); }

void ServingPlate::ResetTool() {
    currentFoodItem = nullptr;
    isEmpty = true;
    onServedAction = nullptr;
    StopAllRoutines();
}
