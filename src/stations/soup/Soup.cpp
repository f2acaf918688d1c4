/*
 * Runs a loop between the pot and its bowls: a served bowl asks the pot for another batch, and the
 * row's handler fills the bowls from that batch. Each bowl takes its soup's template and price
 * from the pot, so `soupPot` must be set before any filling.
 */
#include "stations/soup/Soup.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "framework/pictures/SpriteAnimation.h"

REGISTER_COMPONENTS(SoupDish, SoupPot);
REGISTER_COMPONENTS_AS(FoodItem, Soup);
REGISTER_DISH_ROW(SoupDishHandler, SoupDishHandler, soupDish, SoupDish);

void SoupDish::Describe(Fields& fields) {
    BatchDish::Describe(fields);
    REQUIRED_FIELDS(soupPot);
}

void SoupDish::LoadDishes() {
    const Ref<FoodItem> food = FreshFood(soupPot->eatableTemplate, soupPot->itemCost);
    // A bowl shows the soup as it simmers.
    food->SetCookingSprite();
    ServeOnSoupDish(*food);
}

void SoupDish::OnClicked() {
    if (CanServe()) OnServedSuccessfully();
}

void SoupDish::OnServedSuccessfully() {
    Pulse();
    BatchDish::OnServedSuccessfully();
    // Comes after the base has dealt with the served bowl, so the new batch is asked for last.
    soupPot->PrepareFood();
}

void SoupPot::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(soupDishHandler, soup, ladle);
}

void SoupDishHandler::LoadDishes() {
    for (const Ref<BatchDish>& dish : Dishes()) {
        // Stops at the first full bowl instead of skipping it: with bowls empty, full, empty, only
        // the first is filled and the third waits.
        if (!dish->isEmpty) break;
        dish.As<SoupDish>()->LoadDishes();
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
