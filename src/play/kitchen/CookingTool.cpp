/*
 * Takes a station through cooking, burning and emptying, with isEmpty, isCooking and isBurned as
 * the state its steps share. CookingTimer runs the dial and calls OnCookingDone;
 * OnFoodStartBurning starts the countdown that ends in OnFoodBurned. Nothing here sets
 * currentFoodItem or clears isEmpty, yet both must be done before food can burn.
 */
#include "play/kitchen/CookingTool.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "play/kitchen/CookTimer.h"
#include "play/kitchen/CookingToolFX.h"
#include "play/kitchen/Eatable.h"
#include "play/shift/GamePlayManager.h"
#include "tutorials/TutorialManager.h"

namespace {
/// The dial shrinks away, and comes back with its burning face, before the countdown runs.
constexpr float DIAL_OUT_TIME = 0.25f;
constexpr float DIAL_IN_TIME = 0.2f;
}  // namespace

void CookingTool::Describe(Fields& fields) {
    RestaurantItem::Describe(fields);
    FIELDS(cookTime, burnTime, canBurn);
    REQUIRED_FIELDS(toolFoodPosition, toolFX, timerPosition);
}

void CookingTool::Start() { cookTimer = CookTimer::CreateHidden(*timerPosition); }

void CookingTool::StartCooking(Eatable&) { SoundManager::Instance->PlayFrying(); }

Routine CookingTool::CookingTimer(float time) {
    isCooking = true;
    cookTimer->SetAsCooking();
    co_await cookTimer->CountDown(time);
    // Cleared before the hook, because OnFoodStartBurning turns away a tool that is still cooking.
    isCooking = false;
    OnCookingDone();
}

void CookingTool::OnCookingDone() { SoundManager::Instance->PlayItemReady(); }

void CookingTool::OnFoodStartBurning() {
    if (isEmpty || isCooking || isBurned) return;
    SoundManager::Instance->PlayBoiling();
    burnCountdown.Stop();
    burnCountdown = StartRoutine(FoodBurnTimer(burnTime));
}

// The two dial pauses come on top of the burn time: with 3 seconds the food burns after about
// 3.45.
Routine CookingTool::FoodBurnTimer(float time) {
    toolFX->OnCooked(time);
    co_await Seconds(DIAL_OUT_TIME);
    cookTimer->SetFillAmount(1);
    cookTimer->SetAsBurning();
    cookTimer->StartScaleIncreaseAnimation();
    co_await Seconds(DIAL_IN_TIME);
    // Read once: food cooked during a tutorial stays safe after the flag is set again.
    if (!canBurn) co_return;
    co_await cookTimer->CountDown(time);
    OnFoodBurned();
}

void CookingTool::OnFoodBurned() {
    SoundManager::Instance->PlayBurnedSFX();
    toolFX->OnBurnt();
    // Until the tutorial's key is stored, a burn also tells the tutorial which tool it happened
    // on.
    if (!DataManager::HasKey(Constants::TUTORIAL_EIGHT)) TutorialManager::instance->SetCookingTool(this);
    GamePlayManager::instance->OnDishBurned(&currentFoodItem->Object());
    currentFoodItem->SetBurntSprite();
    // From here on OnFoodStartBurning does nothing until ResetTool clears the flag.
    isBurned = true;
    DisableTimer();
}

void CookingTool::ThrowInToDustbin() {
    SoundManager::Instance->PlayDustBinSFX();
    toolFX->OnThrowInDustbinFx();
    currentFoodItem->DeSpawnSelf();
    GamePlayManager::instance->OnThrowedToDustBin(&currentFoodItem->Object());
    Log::Info("DUSTBIN!");
}

void CookingTool::ResetTool() {
    currentFoodItem = nullptr;
    isCooking = false;
    isBurned = false;
    isEmpty = true;
    DisableTimer();
    // A countdown left running would end on the emptied tool, where OnFoodBurned would reach for a
    // food item that is now null.
    StopAllRoutines();
}

void CookingTool::DisableTimer() { cookTimer->Object().SetActive(false); }
