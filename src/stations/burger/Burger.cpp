/*
 * Stacks a burger on its plate and animates each ingredient it takes. Burger tracks the top bun's
 * height in pos; BurgerServingPlate passes that height and the top bun to the burger's
 * BurgerIngredientEffect, which bounces the burger while the ingredient grows in. The patty
 * fryer's smoke and sparks are switched here too.
 */
#include "stations/burger/Burger.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/content/Value.h"
#include "framework/motion/ItemAnimation.h"
#include "framework/sound/SoundManager.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(Burger, BurgerIngredientEffect, BurgerServingPlate, PattyFryerCookingToolFX);
REGISTER_COMPONENTS_AS(BreadContainer, BurgerContainer);
REGISTER_COMPONENTS_AS(Filling, Patty);
REGISTER_COMPONENTS_AS(FillingContainer, PattyContainer);
REGISTER_COMPONENTS_AS(FillingCookingTool, PattyFryerCookingTool);

namespace {
/// Above the base, so that the top bun covers every ingredient.
constexpr int TOP_BUN_ORDER = 10;
}  // namespace

void Burger::Describe(Fields& fields) {
    Bun::Describe(fields);
    REQUIRED_FIELDS(plateCloseBurgerSprites, burgerBases, burgerTopParts, burgerIngredientEffect);
    FIELDS(topBunYOffset);
}

void Burger::Reset() {
    Bun::Reset();
    // If this stayed set, a reused burger that takes cheese first would raise its top bun as for
    // any other ingredient.
    isCheeseIn = false;
    pos = Vec2(0);
}

void Burger::OnIngredientAdded() {
    if (ingredients.size() == 1) Open(burgerBases.at(upgradeIndex), burgerTopParts.at(upgradeIndex), TOP_BUN_ORDER);
    if (ingredients.front()->ClassName() == "CheeseSlice" && !isCheeseIn) {
        isCheeseIn = true;
        return;
    }
    // The height is worked out from the count, not added to the last one: with an offset of 0.1, a
    // third ingredient puts the bun at 0.3.
    pos = {topPart->LocalPosition().x, topBunYOffset * static_cast<float>(ingredients.size())};
    topPart->SetLocalPosition(pos);
}

void BurgerIngredientEffect::Describe(Fields& fields) {
    REQUIRED_FIELDS(me);
    FIELDS(topBase, speed, starScale, endScale, startPosition, endPosition, xScaleCurve, yScaleCurve, topBaseMoveCurve,
           ingredientScaleCurve);
}

void BurgerIngredientEffect::PlayAnimation(Vec2 position) {
    startPosition = position;
    // Two bounces at once would both write the scale and the top bun's position, so the running
    // one ends first.
    bounce.Stop();
    bounce = StartRoutine(ScaleBurger());
}

void BurgerIngredientEffect::PlayIngredientAnimation(Ingredient& ingredient) { StartRoutine(ScaleItem(&ingredient)); }

Routine BurgerIngredientEffect::ScaleBurger() {
    co_await Progress(speed, [this](float progress) { EvaluateScale(progress); });
}

// The curves may overshoot their ends: a bun that springs past its place and settles.
void BurgerIngredientEffect::EvaluateScale(float i) {
    // Each axis has its own curve. From 1 to 1.2, a curve value of 1.5 gives a scale of 1.3.
    scaleVector = {LerpUnclamped(starScale.x, endScale.x, xScaleCurve.Evaluate(i)),
                   LerpUnclamped(starScale.y, endScale.y, yScaleCurve.Evaluate(i))};
    me->SetLocalScale(scaleVector);
    if (topBase) topBase->SetLocalPosition(LerpUnclamped(startPosition, endPosition, topBaseMoveCurve.Evaluate(i)));
}

// Taken by value, so that the coroutine keeps its own reference for the lambda to use across
// frames. Several ingredients may grow at once, each scaling its own object.
Routine BurgerIngredientEffect::ScaleItem(Ref<Ingredient> ingredient) {
    co_await Progress(speed, [this, &ingredient](float progress) {
        ingredient->Object().SetLocalScale(LerpUnclamped(Vec2(0), Vec2(1), ingredientScaleCurve.Evaluate(progress)));
    });
}

void BurgerServingPlate::ServeOnPlate(FoodItem& item, std::function<void()> action) {
    // Checked before the base class takes the food, so a wrong food throws without being put on
    // the plate.
    burger = dynamic_cast<Burger*>(&item);
    if (!burger) throw ContentError(Object().name + ": takes only a Burger, not " + item.ClassName());
    BreadPlate::ServeOnPlate(item, std::move(action));
}

bool BurgerServingPlate::IsAddIngredient(Ingredient& item) {
    // True means that the ingredient was not taken; false, below, means that it was and that its
    // animations have started.
    if (!currentFoodItem || !currentFoodItem->CanAddIngredient(item)) return true;
    SoundManager::Instance->PlayIngredientOneSFX();
    item.SetOnPlateSprite();
    BurgerIngredientEffect& effect = *burger->burgerIngredientEffect;
    effect.PlayIngredientAnimation(item);
    // Set before the bounce starts, because the bounce moves whichever top bun is assigned here.
    effect.topBase = burger->topPart;
    effect.PlayAnimation(burger->pos);
    return false;
}

void PattyFryerCookingToolFX::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(burnSmoke, cookingSmoke, sparks);
}

void PattyFryerCookingToolFX::SetCookingEffect(bool status) {
    for (ParticleEffect* effect : {cookingSmoke.Get(), sparks.Get()}) status ? effect->Play() : effect->Stop();
}

void PattyFryerCookingToolFX::AutoAssign() {
    AssignChild(*this, "Particle System - Patty Fire", sparks);
    AssignChild(*this, "Particle System - Patty Smoke", cookingSmoke);
    AssignChild(*this, "Particle System - Patty Burning Smoke", burnSmoke);
}
