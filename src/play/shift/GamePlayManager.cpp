/*
 * Runs a shift as a small state machine fed by calls from the kitchen, the customers and the
 * clock. LoadLevelData copies the level's rules and then sets off customers or a countdown; the
 * counting methods raise counters that the HUD and the final judgement read through TargetCounter.
 * The ordinary end signals meet in EndShift, which stops play and lets Judge decide after a pause.
 * A broken special rule stops play without a judgement and waits for OnSecondChance. The offer
 * methods put the state back to RUNNING, and MakeEndFinal keeps a judgement that is still waiting
 * from happening.
 */
#include "play/shift/GamePlayManager.h"

#include <utility>

#include "economy/lives/EnergyManager.h"
#include "economy/tasks/DailyTaskManager.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/outside/Outside.h"
#include "framework/events/EventManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"
#include "levels/data/LevelConfig.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/boosters/BoostManager.h"
#include "play/customers/CustomersManager.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "play/hud/SpecialConstraintAnimation.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/popups/PauseView.h"
#include "tutorials/TutorialManager.h"

REGISTER_COMPONENTS(GamePlayManager);

namespace {

constexpr float PATIENCE_SECONDS = 23;
// Passed as the customer count of a shift against the clock, where the countdown and not the count
// sets the end.
constexpr int ENDLESS_CUSTOMERS = 10000;
/// Nobody arrives in a countdown's last seconds.
constexpr int LAST_CALL_SECONDS = 5;
// Divides the gap between customers in extra time: a gap of 6 seconds becomes 2.
constexpr float EXTRA_TIME_RUSH = 3;
/// A tip shows in the HUD once its coin has flown there.
constexpr float TIP_WAIT_SECONDS = 1.7f;
// Real seconds between the end of play and its judgement.
constexpr float RESULT_WAIT_SECONDS = 2;
constexpr char FIRST_RESTAURANT[] = "Pani-Puri-Restaurant";

GameView& Hud() { return *RestaurantUI::Current().gameView; }

void CountForTask(DailyTaskEnum task, int amount) { DailyTaskManager::Instance->AddProgressToDailyTask(task, amount); }

}  // namespace

void GamePlayManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(gameResultData);
    OPERATION(OnDoneButtonClick);
}

// Starting

void GamePlayManager::Start() {
    Hud().ShowView();
    currentGameState = GameState::RUNNING;
}

Ref<LevelConfig> GamePlayManager::GetLevelConfig() const { return LevelManager::instance->GetCurrentLevelData(); }

// The order matters: HandleGameStart reads the target, the constraint and the special rule that
// the earlier steps have stored, and customers must have their orders and patience before they are
// called.
Ref<LevelConfig> GamePlayManager::LoadLevelData() {
    levelConfig = GetLevelConfig();
    LoadTarget();
    LoadConstraint();
    LoadSpecialConstraint();
    HandleOrders();
    HandleGameStart();
    return levelConfig;
}

// Sets only the field of the level's own target. The other two stay 0, so their Check methods hold
// with nothing counted.
void GamePlayManager::LoadTarget() {
    levelTarget = levelConfig->levelTarget;
    switch (levelTarget) {
        case LevelTarget::COINS: targetCoins = levelConfig->targetValue; break;
        case LevelTarget::DISHES: targetDishes = levelConfig->targetValue; break;
        case LevelTarget::LIKES: targetLikes = levelConfig->targetValue; break;
    }
    // With a coin target a dish pays its own cost, so the multiplier is left alone.
    if (levelTarget != LevelTarget::COINS) multiplier = levelConfig->multiplier;
}

void GamePlayManager::LoadConstraint() {
    mainConstraint = levelConfig->mainConstraint;
    switch (mainConstraint) {
        case MainConstraint::CUSTOMERS: numberOfCustomers = levelConfig->constraintValue; break;
        case MainConstraint::TIME: completeInTime = levelConfig->constraintValue; break;
    }
}

void GamePlayManager::LoadSpecialConstraint() { specialConstraint = levelConfig->specialConstraint; }

void GamePlayManager::HandleOrders() {
    CustomersManager::instance->SetOrders(levelConfig->isDynamic, levelConfig->orders);
    CustomersManager::instance->customerWaitTime = PATIENCE_SECONDS;
}

// The clock is checked before the tutorial, so a timed level calls its customers and starts its
// countdown even with a tutorial. In a level limited by customers, a tutorial gets only the
// customer data here, and HandleOnTutorial calls the rest later.
void GamePlayManager::HandleGameStart() {
    CustomersManager::instance->customerInitialWaitTime = levelConfig->firstCustomerSpawnTime;
    if (mainConstraint == MainConstraint::TIME) {
        CallCustomers(ENDLESS_CUSTOMERS, levelConfig->nextCustomerTime);
        StartTimer(completeInTime);
    } else if (TutorialManager::instance->hasTutorial) {
        CustomersManager::instance->SetCustomerData(numberOfCustomers, levelConfig->timeVariation);
    } else {
        CallCustomers(numberOfCustomers, levelConfig->nextCustomerTime);
    }
    Hud().HandleGameSettings(levelTarget, specialConstraint, mainConstraint, levelConfig->targetValue,
                             levelConfig->constraintValue);
}

void GamePlayManager::CallCustomers(int customers, float gap) {
    CustomersManager::instance->CallCustomers(customers, gap, levelConfig->timeVariation);
}

void GamePlayManager::HandleOnTutorial(int numberOfCustomersArrived, int noOfServed) {
    // A shift against the clock has called its customers all along.
    if (isEndFinal || mainConstraint == MainConstraint::TIME) return;
    // With 10 customers in the level and 3 already arrived in the tutorial, 7 are still to come.
    const int remaining = numberOfCustomers - numberOfCustomersArrived;
    CustomersManager::instance->CallCustomersAfterTutorial(numberOfCustomers, remaining, noOfServed,
                                                           levelConfig->nextCustomerTime, levelConfig->timeVariation);
}

// Counting

void GamePlayManager::OnDishServed(int dishCost, int /*tipAmount*/) {
    HandleRewards(dishCost);
    ++dishServed;
    UpdateUI();
    CountForTask(DailyTaskEnum::DISH, 1);
}

void GamePlayManager::HandleRewards(int dishCost) {
    // With a coin factor of 2, a dish that costs 15 pays 30 under a coin target; under another
    // target a multiplier of 5 pays 10 for any dish.
    coinsEarned += BoostManager::instance->CoinFactor() * (levelTarget == LevelTarget::COINS ? dishCost : multiplier);
}

// The coins count at once and only the HUD waits, so a shift that ends during the wait is still
// judged with this tip. The coin factor does not apply to tips.
void GamePlayManager::OnTipRecieved(int tipAmount) {
    coinsEarned += tipAmount;
    totalTip += static_cast<float>(tipAmount);
    CountForTask(DailyTaskEnum::TIPSCOINS, tipAmount);
    StartRoutine(TipWaitTime());
}

Routine GamePlayManager::TipWaitTime() {
    co_await Seconds(TIP_WAIT_SECONDS);
    UpdateUI();
}

// The player is paid with the coin factor, but the daily task counts the coins without it: 10
// coins at factor 2 add 20 to the shift and 10 to the task. The HUD shows them at its next update.
void GamePlayManager::OnComboEarned(int coins) {
    const int paid = BoostManager::instance->CoinFactor() * coins;
    coinsEarned += paid;
    totalCombo += static_cast<float>(paid);
    CountForTask(DailyTaskEnum::COMBOCOINS, coins);
}

void GamePlayManager::SetIsLiked() {
    ++likesRecieved;
    CountForTask(DailyTaskEnum::LIKE, 1);
    UpdateUI();
}

// The HUD and Judge both read this one value, so the progress shown and the result cannot follow
// different counters.
int GamePlayManager::TargetCounter() const {
    if (levelTarget == LevelTarget::DISHES) return dishServed;
    return levelTarget == LevelTarget::LIKES ? likesRecieved : coinsEarned;
}

void GamePlayManager::UpdateUI() const { Hud().OnProgress(TargetCounter()); }

// The special rule

void GamePlayManager::OnDishBurned(SceneObject* burnFoodPos) {
    ++numberOfFoodBurn;
    currentFoodItemPos = burnFoodPos;
    if (specialConstraint == SpecialConstraint::NO_BURN) {
        BreakRule(burnFoodPos, "No Burn");
    } else {
        TeachBurntFood(burnFoodPos);
    }
}

void GamePlayManager::OnThrowedToDustBin(SceneObject* foodPos) {
    if (specialConstraint == SpecialConstraint::NO_DUSTBIN) BreakRule(foodPos, "Don't Trash");
    EventManager::RaiseOnFoodToDustbin();
}

void GamePlayManager::OnCustomerLeft(SceneObject* customerPos) {
    if (specialConstraint == SpecialConstraint::NO_CUSTOMER_LEFT) BreakRule(customerPos, "Don't Lose");
}

// Only the first break counts, and none after play has ended. No judgement is started here:
// isTutorialStarted makes EndShift note any end signal that comes meanwhile, and OnSecondChance
// acts on it.
void GamePlayManager::BreakRule(SceneObject* culprit, const std::string& message) {
    if (IsOver()) return;
    StopPlay();
    Time::SetScale(0);
    isTutorialStarted = true;
    currentFoodItemPos = culprit;
    Hud().specialConstraintAnimation->Animate(currentFoodItemPos->Position() + offsetVector, message);
}

// Shown once, and only in the first restaurant while no other tutorial runs. The key is stored
// only after the tutorial has loaded, so a failed load leaves the lesson for the next burnt dish.
void GamePlayManager::TeachBurntFood(SceneObject* food) {
    TutorialManager& tutorials = *TutorialManager::instance;
    if (IsOver() || tutorials.hasTutorial || DataManager::HasKey(Constants::TUTORIAL_EIGHT)) return;
    if (RestaurantManager::instance->GetRestaurantName() != FIRST_RESTAURANT) return;
    tutorials.SetFoodItem(food);
    if (!tutorials.LoadTutorial(Constants::TUTORIAL_EIGHT)) return;
    Time::SetScale(0);
    DataManager::SetIntPrefData(Constants::TUTORIAL_EIGHT, 1);
}

// Ending

void GamePlayManager::StartTimer(int seconds) {
    const auto onTick = [this](float left) { OnSecondsLeft(static_cast<int>(left)); };
    countdown.Start(*this, static_cast<float>(seconds), onTick, [this] { OnClockEnded(); });
}

void GamePlayManager::OnSecondsLeft(int left) {
    Hud().OnConstrainUpdate(left);
    const bool isPastLastCall = left < LAST_CALL_SECONDS && completeInTime >= LAST_CALL_SECONDS;
    if (isPastLastCall) CustomersManager::instance->StopCallingNewCustomers();
}

void GamePlayManager::OnClockEnded() {
    EventManager::RaiseOnPlayerTimeOut();
    EndShift();
    // The last tick need not have shown zero, so it is set here.
    Hud().OnConstrainUpdate(0);
}

void GamePlayManager::StopPlay() {
    // The frame in which the pause view opens still runs to its end, and can end the shift under it.
    if (currentGameState == GameState::PAUSE) RestaurantUI::Current().pauseView->HideView();
    // Set after the pause view is hidden, so that OVER stands whatever hiding the view does to the
    // state.
    currentGameState = GameState::OVER;
}

// Several signals can report the same end, and only the first starts the wait for the result. The
// pending mark comes before the check because a broken rule has already set the state to OVER.
void GamePlayManager::EndShift() {
    if (isTutorialStarted) isEndPending = true;
    if (IsOver()) return;
    StopPlay();
    StartRoutine(TimerWait(RESULT_WAIT_SECONDS));
}

// Waits in real time, so a stopped game clock cannot hold up the result. The flag is read after
// the wait because the end can become final during it.
Routine GamePlayManager::TimerWait(float seconds) {
    co_await RealSeconds(seconds);
    if (!isEndFinal) Judge();
}

void GamePlayManager::MakeEndFinal() {
    StopPlay();
    isEndFinal = true;
}

void GamePlayManager::Judge() {
    // The panels copy the HUD, which may not show the last combo or tip yet.
    UpdateUI();
    // Reaching the target exactly wins: 20 dishes of 20 are enough.
    if (TargetCounter() >= levelConfig->targetValue) {
        Win();
        // Coins count for the daily task only when a judged shift is won, and as one sum.
        CountForTask(DailyTaskEnum::COINS, coinsEarned);
    } else {
        Lose();
    }
    gameResultData->isKeyAnimationDone = false;
}

void GamePlayManager::Win() {
    RestaurantUI::Current().gameOverPopUp->OnSuccessHandle(true);
    gameResultData->isWon = true;
    EnergyManager::Instance->isEnergyLost = false;
}

// Adds one attempt for each lost judgement, so a shift that an offer reopens and that is lost
// again counts twice. A later win overwrites isWon and isEnergyLost but leaves the attempts as
// they are.
void GamePlayManager::Lose() {
    RestaurantUI::Current().gameOverPopUp->OnFailHandle(mainConstraint, false);
    const std::string attempts = gameResultData->AttemptsKey();
    DataManager::SetIntPrefData(attempts, DataManager::GetIntPrefData(attempts) + 1);
    gameResultData->isWon = false;
    EnergyManager::Instance->isEnergyLost = true;
}

// The offers

void GamePlayManager::OnSecondChance() {
    Time::SetScale(1);
    isTutorialStarted = false;
    isSecondChanceActive = true;
    currentGameState = GameState::RUNNING;
    // The flag and the state are reset above first: otherwise EndShift would only mark the end as
    // pending again and return. A shift whose customers ran out during the break is therefore
    // judged now, after the usual wait.
    if (std::exchange(isEndPending, false)) EndShift();
}

void GamePlayManager::OnExtraCustomers(int noOfCustomers) {
    isExtraCustomerActive = true;
    currentGameState = GameState::RUNNING;
    CallCustomers(noOfCustomers, levelConfig->nextCustomerTime);
}

void GamePlayManager::OnExtraTime(int time) {
    // Replaces the old length instead of adding to it, since OnSecondsLeft compares against the
    // length of the countdown that is running.
    completeInTime = time;
    isExtraTimeActive = true;
    currentGameState = GameState::RUNNING;
    // The last call of the first countdown may have stopped new customers, so they are called
    // again, and closer together.
    CallCustomers(ENDLESS_CUSTOMERS, levelConfig->nextCustomerTime / EXTRA_TIME_RUSH);
    StartTimer(completeInTime);
}

// For developers

void GamePlayManager::Update() {
    if (Input::KeyWentDown(Key::SPACE)) OnDoneButtonClick();
}

// The checks stand here and not in Update, so that the key and every other caller obey them. The
// win skips the target and the COINS task.
void GamePlayManager::OnDoneButtonClick() {
    const bool isInPlay = currentGameState == GameState::RUNNING && !TutorialManager::instance->hasTutorial;
    if (Outside::Get().developer && isInPlay) Win();
}
