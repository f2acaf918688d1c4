#include "stations/soup/Soup.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "framework/pictures/SpriteAnimation.h"

REGISTER_COMPONENTS(SoupDish, SoupPot);
REGISTER_COMPONENTS_AS(FoodItem, Soup);
REGISTER_DISH_ROW(DishHandler, SoupDishHandler, soupDish, SoupDish);

void SoupDish::Describe(Fields& fields) {
    BatchDish::Describe(fields);
    REQUIRED_FIELDS(soupPot);
}

void SoupDish::OnClicked() {
    if (CanServe()) OnServedSuccessfully();
}

void SoupDish::OnServedSuccessfully() {
    Pulse();
    BatchDish::OnServedSuccessfully();
    soupPot->PrepareFood();
}

void SoupPot::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(soupDishHandler, soup, ladle);
}

void SoupPot::FillDishes() {
    for (const Ref<BatchDish>& dish : Dishes()) {
        if (!dish->isEmpty) break;
        const Ref<FoodItem> food = FreshFood(eatableTemplate, itemCost);
        Dress(*food);
        dish->LoadDish(*food);
    }
}

void SoupPot::StartEffects() {
    BatchDispenser::StartEffects();
    SetEffects(true);
}

void SoupPot::StopEffects() {
    BatchDispenser::StopEffects();
    SetEffects(false);
}

void SoupPot::SetEffects(bool status) {
    soup->Object().SetActive(status);
    if (status) {
        ladle->Play(ladle->initial);
        soup->Restart();
    } else {
        ladle->Stop();
    }
}
