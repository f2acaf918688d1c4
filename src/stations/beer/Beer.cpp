/*
 * Shows a beer while it brews and once it is done. BeerDish gets its drink and cook time from the
 * dispenser through Holder, and its effect hooks hand the placed Beer to BeerDishToolFX. That
 * swaps the beer for a two-part glass under a stream when the brew starts, and swaps it back with
 * foam and bubbles when the brew ends. The hooks dereference foodItem as a Beer, so the drink must
 * be placed before they run.
 */
#include "stations/beer/Beer.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Visual.h"
#include "framework/pictures/SpriteAnimation.h"
#include "framework/sound/SoundManager.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(Beer, BeerDishToolFX, BeerDish, BeerDispenser);
REGISTER_DISH_ROW(BrewedDishHandler, BeerDishHandler, beerDishes, BeerDish);

void Beer::Describe(Fields& fields) {
    FoodItem::Describe(fields);
    REQUIRED_FIELDS(beerBubbles, foam);
}

void Beer::SetSortOrderFromParentersOrder() {
    const int order = spriteRenderer->sortingOrder;
    // With the beer at order 5, the foam goes to 6 and the bubbles to 7. The numbers are copied,
    // so this has to run again whenever the beer's own order changes.
    beerBubbles->GetComponent<SortingGroup>()->sortingOrder = order + 2;
    foam->GetComponent<SpriteRenderer>()->sortingOrder = order + 1;
}

void BeerDishToolFX::Describe(Fields& fields) {
    PouringGlassFX::Describe(fields);
    REQUIRED_FIELDS(frontGlasses, backGlasses, beer);
}

void BeerDishToolFX::OnCookingStart(Beer& beerGlass, int currentGlassUpgradeIndex) {
    // A level without a picture makes `at` throw here, before the beer is hidden.
    frontGlass->sprite = frontGlasses.at(currentGlassUpgradeIndex);
    backGlass->sprite = backGlasses.at(currentGlassUpgradeIndex);
    SetPouring(true, beerGlass, *beer);
    // SetPouring switches off only the beer's own renderer, so the bubbles and foam have to be
    // hidden separately.
    beerGlass.beerBubbles->Object().SetActive(false);
    beerGlass.foam->SetActive(false);
}

void BeerDishToolFX::OnCookingDone(Beer& beerGlass) {
    SetPouring(false, beerGlass, *beer);
    beerGlass.beerBubbles->Object().SetActive(true);
    beerGlass.foam->SetActive(true);
    beerGlass.foam->GetComponent<SpriteAnimation>()->SetEnabled(true);
    beerGlass.SetSortOrderFromParentersOrder();
}

void BeerDishToolFX::AutoAssign() {
    AssignGlasses();
    AssignChild(*this, "Particle System - Beer", beer);
}

void BeerDish::Describe(Fields& fields) {
    BrewedDish::Describe(fields);
    REQUIRED_FIELDS(beerDispenser, beerDishToolFX);
}

BrewingDispenser& BeerDish::Holder() const { return *beerDispenser; }

void BeerDish::StartEffects() {
    BrewedDish::StartEffects();
    SoundManager::Instance->PlayPourSodaSFX();
    beerDishToolFX->OnCookingStart(beer(), beer().upgradeIndex);
}

void BeerDish::StopEffects() {
    BrewedDish::StopEffects();
    SoundManager::Instance->PlayItemReady();
    beerDishToolFX->OnCookingDone(beer());
}

void BeerDispenser::Describe(Fields& fields) {
    BrewingDispenser::Describe(fields);
    REQUIRED_FIELDS(beerDispenserHandler);
}
