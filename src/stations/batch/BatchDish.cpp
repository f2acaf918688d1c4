/*
 * Holds one food from LoadDish until a customer takes it. A tap pulses the dish and offers the
 * food to CustomersManager; success sets `isEmpty` but leaves `foodItem` as it was.
 */
#include "stations/batch/BatchDish.h"

#include "engine/content/Fields.h"
#include "framework/motion/ItemAnimation.h"
#include "play/customers/CustomersManager.h"
#include "play/kitchen/FoodItem.h"

void BatchDish::Describe(Fields& fields) { REQUIRED_FIELDS(dishOrder); }

void BatchDish::Awake() { itemAnimation = GetComponent<ItemAnimation>(); }

void BatchDish::LoadDish(FoodItem& food) {
    foodItem = &food;
    isEmpty = false;
    food.SetDrawOrder(dishOrder);
    // With a `dishOrder` of 5 the plate gets 4, one below the food.
    food.GeneratePlate(dishOrder - 1);
    food.Object().SetParent(&Object());
    food.Object().SetLocalPosition(Vec2(0));
    Pulse();
}

void BatchDish::TakeDishSize(FoodItem& food) {
    // The qualified call keeps an override of LoadDish that uses this helper from calling itself.
    BatchDish::LoadDish(food);
    food.Object().SetLocalScale(1);
}

void BatchDish::OnClicked() {
    Pulse();
    if (CanServe()) OnServedSuccessfully();
}

bool BatchDish::CanServe() { return IsReady() && CustomersManager::instance->CanGiveFoodItem(foodItem); }

void BatchDish::Pulse() {
    if (itemAnimation) itemAnimation->SetEnabled(true);
}
