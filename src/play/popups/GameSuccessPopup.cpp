#include "play/popups/GameSuccessPopup.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "economy/tasks/DailyTaskManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/pictures/IntTextLerp.h"
#include "framework/profile/PlayerManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"
#include "play/boosters/BoostManager.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/shift/GamePlayManager.h"
#include "services/ads/AdsControl.h"
#include "tutorials/TutorialManager.h"

REGISTER_COMPONENTS(GameSuccessPopup);

namespace {

constexpr std::array GEMS_PER_SHIFT{1, 1, 2};

// Real seconds.
constexpr float ENTRANCE = 1.5f;
constexpr float BONUS_SHOWS = 0.5f;
constexpr float BONUS_COUNTS = 2;
constexpr float AFTER_VIDEO = 1;
constexpr float OFFER_LEAVES = 0.25f;

// The video is taught after the second shift of the sixth level.
constexpr int AD_LESSON_LEVEL_INDEX = 5;
constexpr int AD_LESSON_SHIFTS_WON = 2;

void Play(AnimateScaleWithCurve& scaler, int clip = 0) {
    scaler.Stop();
    scaler.SetProfile(clip);
    scaler.Animate();
}

void CountDown(IntTextLerp& counter, int from, const std::string& front, const std::string& back = "") {
    counter.AnimateText(counter.GetComponent<Text>(), from, 0, front, back);
}

void PayShiftCoins() {
    PlayerManager& player = *PlayerManager::instance;
    player.SetSecondaryCurrency(player.SecondaryCurrency() + GamePlayManager::instance->coinsEarned);
}

}  // namespace

void GameSuccessPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(gameOverPopup_new, objectKey, objectWatchAdButton, successLevelNoText, successCoinsText);
    REQUIRED_FIELDS(successGemsText, successKeysText, successComboCollectText, successCoinBoostText);
    REQUIRED_FIELDS(downCoinCurrency, doubleCoinCurrency, coinBoosterCoins, comboText, doubleCoinsEffect,
                    coinBoosterEffect);
    REQUIRED_FIELDS(adDoubleCoinBlueButton, adDoubleCoinCoinObject, coinBoosterCoinObject, objectCoinScale);
    REQUIRED_FIELDS(doubleCoinsButtonParent, comboTextScale);
    OPERATION(OnGreat);
    OPERATION(OnDoubleCoinsButton);
}

void GameSuccessPopup::OnEnable() {
    Listen(EventManager::onDoubleCoins, [this] { OnDoubleCoins(); });
}

void GameSuccessPopup::Show() {
    if (std::exchange(isSuccess, true)) return;
    GamePlayManager::instance->MakeEndFinal();
    ShowView();
    ShowKey();
    PayShiftCoins();
    ShowTitleAndGems();
    ShowCoinLines();
    LevelManager::instance->OnLevelCompleted(true);
    Time::SetScale(0);

    After(
        ENTRANCE, [this] { ShowDoubleCoinSidePopUp(); }, Clock::REAL);
    bonuses = StartRoutine(ShowBonuses());
}

void GameSuccessPopup::ShowKey() {
    const GameOverPopUp_New& hub = *gameOverPopup_new;
    isKeyAvailable = LevelManager::instance->GetTicketIndex(hub.currentLevelIndex) == hub.currentSubLevelIndex;
    successKeysText->text = isKeyAvailable ? "x1" : "x0";
    objectKey->SetActive(isKeyAvailable);
    if (isKeyAvailable) DailyTaskManager::Instance->AddProgressToDailyTask(DailyTaskEnum::KEYS, 1);
    hub.popUpAnimator->SetTrigger(isKeyAvailable ? "Success Panel - In" : "Success Panel - Without Key - In");
}

void GameSuccessPopup::ShowTitleAndGems() {
    LevelManager& levels = *LevelManager::instance;
    const int levelIndex = gameOverPopup_new->currentLevelIndex;
    const int shiftIndex = gameOverPopup_new->currentSubLevelIndex;
    if (levels.GetIsExtraShift(levelIndex)) {
        successLevelNoText->text = "Extra Shift";
        successGemsText->Object().SetActive(false);
    } else {
        successLevelNoText->text =
            fmt::format("Level {} - {}", levels.GetLevelNumberToAdd() + levelIndex + 1, shiftIndex + 1);
        SetPrimaryCurrency(shiftIndex);
    }
}

void GameSuccessPopup::SetPrimaryCurrency(int subLevelIndex) {
    const bool isListed = subLevelIndex >= 0 && subLevelIndex < std::ssize(GEMS_PER_SHIFT);
    const int gems = isListed ? GEMS_PER_SHIFT[subLevelIndex] : 0;
    successGemsText->text = fmt::format("x{}", gems);
    PlayerManager::instance->SetPrimaryCurrency(PlayerManager::instance->PrimaryCurrency() + gems);
}

// These lines only present the coins; what is paid is always the shift's `coinsEarned`.
void GameSuccessPopup::ShowCoinLines() {
    const GamePlayManager& shift = *GamePlayManager::instance;
    const int factor = BoostManager::instance->isPriceDoubler ? 2 : 1;
    const int combo = static_cast<int>(shift.totalCombo);
    comboAnimateValue = combo / factor;
    if (shift.levelTarget == LevelTarget::COINS) {
        mainCoinAnimateValue = (shift.coinsEarned - combo) / factor;
        boostCoinAnimateValue = mainCoinAnimateValue + comboAnimateValue;
    } else {
        const int count = shift.levelTarget == LevelTarget::DISHES ? shift.dishServed : shift.likesRecieved;
        mainCoinAnimateValue = count * shift.multiplier;
        boostCoinAnimateValue = mainCoinAnimateValue + combo;
    }
    successCoinsText->text = fmt::format("x{}", mainCoinAnimateValue);
    successCoinBoostText->text = fmt::format("+{}", boostCoinAnimateValue);
    successComboCollectText->text = fmt::format("+{} COMBO", comboAnimateValue);
    successComboCollectText->Object().SetActive(combo > 0);
}

int GameSuccessPopup::GetWatchAddCoin() const { return GamePlayManager::instance->coinsEarned; }

void GameSuccessPopup::OnGreat() {
    if (gameOverPopup_new->IsLeaving()) return;
    // Nothing that is still to come may start a tutorial or ask for an advertisement.
    StopAllRoutines();
    gameOverPopup_new->popUpAnimator->SetTrigger(isKeyAvailable ? "Success Panel - Out"
                                                                : "Success Panel - Without Key - Out");
    gameOverPopup_new->OnRestartButtonClicked();
}

// The bonuses, one after the other

Routine GameSuccessPopup::ShowBonuses() {
    co_await RealSeconds(ENTRANCE);
    if (GamePlayManager::instance->totalCombo > 0) co_await ShowComboAdd();
    if (BoostManager::instance->isPriceDoubler) co_await ShowCoinBoosterCoinsAnimation();
}

void GameSuccessPopup::CountIntoTotal(int amount) {
    Play(*objectCoinScale);
    downCoinCurrency->AnimateText(successCoinsText, mainCoinAnimateValue, mainCoinAnimateValue + amount, "x", "", true);
    mainCoinAnimateValue += amount;
}

Routine GameSuccessPopup::ShowComboAdd() {
    Play(*comboTextScale, 0);
    co_await RealSeconds(BONUS_SHOWS);
    Play(*comboTextScale, 1);
    CountDown(*comboText, comboAnimateValue, "+", " COMBO");
    CountIntoTotal(comboAnimateValue);
    co_await RealSeconds(BONUS_COUNTS);
    Play(*comboTextScale, 2);
}

Routine GameSuccessPopup::ShowCoinBoosterCoinsAnimation() {
    Play(*coinBoosterCoinObject, 1);
    coinBoosterEffect->SetActive(true);
    co_await RealSeconds(BONUS_SHOWS);
    Play(*coinBoosterCoinObject, 0);
    CountDown(*coinBoosterCoins, boostCoinAnimateValue, "x");
    CountIntoTotal(boostCoinAnimateValue);
    co_await RealSeconds(BONUS_COUNTS);
    Play(*coinBoosterCoinObject, 2);
}

// Double coins for a video

void GameSuccessPopup::ShowDoubleCoinSidePopUp() {
    Play(*doubleCoinsButtonParent, 0);
    const LevelManager& levels = *LevelManager::instance;
    const bool isLesson =
        levels.GetCurrentLevelIndex() == AD_LESSON_LEVEL_INDEX && levels.GetSubLevelIndex() == AD_LESSON_SHIFTS_WON;
    if (isLesson && !DataManager::HasKey(Constants::AD_TUTORIAL) && AdsControl::instance->CheckIsReadlyAds()) {
        TutorialManager::instance->LoadTutorial(Constants::AD_TUTORIAL);
    }
}

void GameSuccessPopup::OnDoubleCoinsButton() {
    if (areCoinsDoubled || gameOverPopup_new->IsLeaving()) return;
    AdsControl::instance->ShowAds([panel = Ref(this)] {
        if (panel) panel->OnDoubleCoins();
    });
}

void GameSuccessPopup::OnDoubleCoins() {
    if (std::exchange(areCoinsDoubled, true)) return;
    PayShiftCoins();
    objectWatchAdButton->GetComponent<Button>()->interactable = false;
    if (!gameOverPopup_new->IsLeaving()) StartRoutine(ShowDoubleCoinsAnimation());
}

Routine GameSuccessPopup::ShowDoubleCoinsAnimation() {
    co_await RealSeconds(AFTER_VIDEO);
    // It is the whole total that doubles.
    co_await bonuses;
    doubleCoinCurrency->GetComponent<Text>()->text = fmt::format("x{}", mainCoinAnimateValue);
    Play(*adDoubleCoinBlueButton);
    Play(*adDoubleCoinCoinObject, 1);
    doubleCoinsEffect->SetActive(true);
    co_await RealSeconds(BONUS_SHOWS);
    Play(*adDoubleCoinCoinObject, 0);
    CountDown(*doubleCoinCurrency, mainCoinAnimateValue, "x");
    CountIntoTotal(mainCoinAnimateValue);
    co_await RealSeconds(BONUS_COUNTS);
    Play(*doubleCoinsButtonParent, 1);
    co_await RealSeconds(OFFER_LEAVES);
    doubleCoinsButtonParent->Object().SetActive(false);
}
