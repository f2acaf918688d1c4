/*
 * Pours colas and flies them from the spout to their dishes. A tap on the row asks the dispenser
 * for a batch if a dish is empty; FillDishes then has the row make a cola for each waiting dish,
 * which hands it to its GlassMove. The dish becomes full when the flight's action calls
 * OnColaReached, not when the flight starts.
 */
#include "stations/cola/Cola.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "stations/cola/GlassMove.h"

REGISTER_COMPONENTS(ColaItem, ColaDish, ColaDishHandler, ColaDispenser);

void ColaItem::Describe(Fields& fields) {
    FoodItem::Describe(fields);
    REQUIRED_FIELDS(bubbles);
}

void ColaDish::Describe(Fields& fields) {
    BatchDish::Describe(fields);
    REQUIRED_FIELDS(glassMove);
    FIELDS(dishScale);
}

void ColaDish::ServeOnColaDish(FoodItem& item, Vec2 spwanPoint) {
    foodItem = &item;
    // Until the landing isEmpty stays true, so this flag is what keeps NeedsFood from asking for a
    // second cola for the same dish.
    isColaOnItsWay = true;
    item.SetDrawOrder(dishOrder);
    SceneObject& cola = item.Object();
    // SetPos must come before Animate, which puts the cola at the start point stored here.
    glassMove->SetPos(spwanPoint, Object().Position(), cola.LocalScale(), dishScale, cola, [this] { OnColaReached(); });
    glassMove->Animate();
}

void ColaDish::OnColaReached() {
    isColaOnItsWay = false;
    isEmpty = false;
    foodItem->Object().SetParent(&Object());
    // The food must be a ColaItem, the type that has the bubbles.
    foodItem.As<ColaItem>()->bubbles->Play();
    foodItem->PlaySqueezeAnimation();
}

void ColaDishHandler::Describe(Fields& fields) { REQUIRED_FIELDS(colaDispenser, colaDishes); }

void ColaDishHandler::OnClicked() {
    DishHandler::OnClicked();
    if (GetNoEmptyDishes() > 0) colaDispenser->PrepareFood();
}

void ColaDishHandler::AnimateColaToDishes() {
    const Vec2 spout = colaDispenser->colaSpwanPoint->Position();
    for (const Ref<ColaDish>& glass : colaDishes) {
        if (glass->NeedsFood()) glass->ServeOnColaDish(*colaDispenser->MakeFood(), spout);
    }
}

void ColaDispenser::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(colaDishHandler, colaSpwanPoint, dispenserGlass);
}

void ColaDispenser::Dress(FoodItem& food) const {
    food.SetOnPlateSprite();
    // A flight that LoadDish starts from the cola's own position thus begins at the spout too.
    food.Object().SetPosition(colaSpwanPoint->Position());
}
