/*
 * Cooks masala aloo in a pan and shares it out to side plates. A tap on the pan starts the timer;
 * when it is done, the container spawns portions for empty plates, and a tap there passes one
 * portion to the serving plate handler. HandleReferences links maker, container, plates and
 * handler, and has to run before the first tap.
 */
#include "stations/masalaaloo/MasalaAloo.h"

#include <algorithm>

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "play/kitchen/CookTimer.h"
#include "play/kitchen/Ingredient.h"
#include "play/kitchen/ServingPlateHandler.h"

REGISTER_COMPONENTS(MasalaAlooPlate, MasalaAlooContainer, MasalaAlooMaker);
REGISTER_COMPONENTS_AS(Ingredient, MasalaAloo);

void MasalaAlooPlate::Describe(Fields& fields) { REQUIRED_FIELDS(dishOrder); }

void MasalaAlooPlate::LoadDish(Ingredient& ingredient) {
    ingredient.SetSpriteOrderInLayerIndex(dishOrder);
    ServeMasalaAlooInPlate(ingredient);
}

void MasalaAlooPlate::ServeMasalaAlooInPlate(Ingredient& ingredient) {
    ingredient.Object().SetParent(&Object());
    ingredient.Object().SetLocalPosition(Vec2(0));
    isEmpty = false;
    ingredientObj = &ingredient;
}

void MasalaAlooPlate::OnClicked() {
    // isEmpty is tested first because ingredientObj is null once a portion has gone. When the
    // handler refuses the portion, the plate keeps it for another tap.
    if (isEmpty || !servingPlateHandler->AddIngredient(*ingredientObj)) return;
    isEmpty = true;
    ingredientObj = nullptr;
}

void MasalaAlooContainer::Describe(Fields& fields) {
    Container::Describe(fields);
    REQUIRED_FIELDS(masalaAlooPlate);
}

void MasalaAlooContainer::HandleReferences() {
    servingPlateHandler = Partner().GetComponent<ServingPlateHandler>();
    for (const Ref<MasalaAlooPlate>& plate : masalaAlooPlate) plate->HandleReferences(servingPlateHandler);
}

void MasalaAlooContainer::OnClickAction() {
    // One tap offers one portion, from the first filled plate in the list's order.
    const auto filled = std::ranges::find_if(masalaAlooPlate, [](const auto& plate) { return !plate->isEmpty; });
    if (filled != masalaAlooPlate.end()) (*filled)->OnClicked();
}

void MasalaAlooContainer::LoadDishes(Ref<Eatable> item, int noOfDishGenerated) {
    // A batch never fills more side plates than the container has.
    const size_t count = std::min(masalaAlooPlate.size(), static_cast<size_t>(std::max(noOfDishGenerated, 0)));
    // The count limits the plates looked at, not the portions made. With four plates and a batch
    // of 3, a full first plate leaves two portions to spawn, and the fourth plate is not visited.
    // A negative batch counts as 0.
    for (size_t i = 0; i < count; ++i) {
        if (!masalaAlooPlate[i]->isEmpty) continue;
        const Ref<Ingredient> portion = Pool::Spawn(item.As<Ingredient>());
        portion->SetOnCookedSprite();
        masalaAlooPlate[i]->LoadDish(*portion);
    }
}

void MasalaAlooMaker::Describe(Fields& fields) {
    CookingTool::Describe(fields);
    REQUIRED_FIELDS(masalaAlooTemplate, cover, masala, alooCookedSmoke);
    FIELDS(noOfDishGenerated);
}

void MasalaAlooMaker::HandleReferences() { masalaAlooContainer = Partner().GetComponent<MasalaAlooContainer>(); }

void MasalaAlooMaker::OnClicked() {
    if (!isCooking) StartCooking(*masalaAlooTemplate);
}

// The pan's own portion stays where it is, and no effect component takes part.
void MasalaAlooMaker::StartCooking(Eatable& item) {
    CookingTool::StartCooking(item);
    // On a tap this is the template itself, not a spawned copy; the portions are spawned from it
    // when cooking is done.
    currentFoodItem = &item;
    item.SetCookingSprite();
    isEmpty = false;
    isBurned = false;
    cookTimer->Object().SetActive(true);
    ShowCookingAloo(true);
    StartRoutine(CookingTimer(cookTime));
}

void MasalaAlooMaker::OnCookingDone() {
    CookingTool::OnCookingDone();
    currentFoodItem->SetOnCookedSprite();
    DisableTimer();
    ShowCookingAloo(false);
    masalaAlooContainer->LoadDishes(masalaAlooTemplate, noOfDishGenerated);
    isEmpty = true;
}

void MasalaAlooMaker::ShowCookingAloo(bool status) {
    cover->SetActive(status);
    masala->SetActive(status);
    // The smoke goes with the cover coming off, so a call with false belongs at the end of
    // cooking.
    if (!status) alooCookedSmoke->Play();
}
