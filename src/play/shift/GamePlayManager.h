#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/time/Countdown.h"
#include "play/shift/ShiftRules.h"

class GameResultData;
class LevelConfig;

enum class GameState { NONE, START, RUNNING, PAUSE, OVER };

/// Runs one shift: keeps its counters and its clock, enforces its special rule and judges its end.
class GamePlayManager final : public Component {
public:
    static inline Ref<GamePlayManager> instance;

    LevelTarget levelTarget = LevelTarget::COINS;
    /// The coins that a dish pays when the target is not coins.
    int multiplier = 0;
    int coinsEarned = 0;
    int dishServed = 0;
    int likesRecieved = 0;
    int targetCoins = 0;
    int targetDishes = 0;
    int targetLikes = 0;
    MainConstraint mainConstraint = MainConstraint::CUSTOMERS;
    int completeInTime = 30;
    int numberOfCustomers = 0;
    SpecialConstraint specialConstraint = SpecialConstraint::NO_CONSTRAINT;
    int numberOfFoodBurn = 0;
    float totalCombo = 0;
    float totalTip = 0;
    /// What last burnt or broke the special rule.
    Ref<SceneObject> currentFoodItemPos;
    Ref<GameResultData> gameResultData;
    GameState currentGameState = GameState::NONE;
    /// Each offer can be taken once in a shift.
    bool isExtraCustomerActive = false;
    bool isExtraTimeActive = false;
    bool isSecondChanceActive = false;

    Ref<LevelConfig> GetLevelConfig() const;
    /// Starts the shift, once the restaurant is built.
    Ref<LevelConfig> LoadLevelData();
    /// A kitchen tutorial hands the shift back.
    void HandleOnTutorial(int numberOfCustomersArrived, int noOfServed);

    void OnDishServed(int dishCost, int tipAmount);
    void OnTipRecieved(int tipAmount);
    void OnComboEarned(int coins);
    void SetIsLiked();

    void OnDishBurned(SceneObject* burnFoodPos);
    void OnThrowedToDustBin(SceneObject* foodPos);
    /// Comes before the `OnCustomersOver` that the same departure may cause.
    void OnCustomerLeft(SceneObject* customerPos);

    void OnCustomersOver() { EndShift(); }
    void OnTimeOut() { EndShift(); }
    void CheckGameConditionSatisfied() { EndShift(); }
    bool CheckCoinCount() const { return coinsEarned >= targetCoins; }
    bool CheckDishCount() const { return dishServed >= targetDishes; }
    bool CheckLikesCount() const { return likesRecieved >= targetLikes; }

    void OnSecondChance();
    void OnExtraCustomers(int noOfCustomers);
    void OnExtraTime(int time);

    /// The shift is won, lost or left for good: nothing judges, resumes or pauses it after this.
    void MakeEndFinal();
    bool IsEndFinal() const { return isEndFinal; }
    bool IsOver() const { return currentGameState == GameState::OVER; }

    /// Wins a running shift at once, for developers only.
    void OnDoneButtonClick();

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

private:
    void LoadTarget();
    void LoadConstraint();
    void LoadSpecialConstraint();
    void HandleOrders();
    void HandleGameStart();
    void CallCustomers(int customers, float gap);
    void HandleRewards(int dishCost);
    Routine TipWaitTime();
    int TargetCounter() const;
    void UpdateUI() const;
    void BreakRule(SceneObject* culprit, const std::string& message);
    void TeachBurntFood(SceneObject* food);
    void StartTimer(int seconds);
    void OnSecondsLeft(int left);
    void OnClockEnded();
    void StopPlay();
    void EndShift();
    Routine TimerWait(float seconds);
    void Judge();
    void Win();
    void Lose();

    Ref<LevelConfig> levelConfig;
    Countdown countdown;
    /// From what broke the rule to where the rule's icon flies.
    Vec2 offsetVector{0, 1};
    /// A broken rule is being shown or answered for: from the break until a second chance is taken.
    bool isTutorialStarted = false;
    /// The shift ran out while its rule was broken, and is judged only after a second chance.
    bool isEndPending = false;
    bool isEndFinal = false;
};
