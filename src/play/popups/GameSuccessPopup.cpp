/*
 * Pays for a won shift, fills in the panel and hands the counting of bonuses to a routine. Show
 * does this once: it settles the key, pays coins and gems, records the win, stops game time and
 * starts ShowBonuses. The amounts to animate are worked out here from what was paid, so the
 * counting moves numbers and no money. The video's reward comes in through the ad callback or the
 * onDoubleCoins event, and both end in OnDoubleCoins, which pays once. OnGreat stops the routines
 * and leaves through gameOverPopup_new.
 */
#include "play/popups/GameSuccessPopup.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "economy/currency/Gems.h"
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

// Indexed by the shift's place in its level, from zero: the third shift gives 2 gems, and a place
// past the end gives none.
constexpr std::array GEMS_PER_SHIFT{1, 1, 2};

// The video is taught after the second shift of the sixth level.
constexpr int AD_LESSON_LEVEL_INDEX = 5;
constexpr int AD_LESSON_SHIFTS_WON = 2;

// Has no guard of its own, so its callers, Show and OnDoubleCoins, each test a flag first. A shift
// that earned 120 coins brings 120, or 240 with the video.
void PayShiftCoins() {
    PlayerManager& player = *PlayerManager::instance;
    player.SetSecondaryCurrency(player.SecondaryCurrency() + GamePlayManager::instance->coinsEarned);
}

}  // namespace

void GameSuccessPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(gameOverPopup_new, objectKey, objectWatchAdButton, successLevelNoText, successCoinsText);
    REQUIRED_FIELDS(successGemsText, successKeysText, successComboCollectText, successCoinBoostText);
    REQUIRED_FIELDS(downCoinCurrency, doubleCoinCurrency, coinBoosterCoins, comboText);
    REQUIRED_FIELDS(adDoubleCoinBlueButton, adDoubleCoinCoinObject, coinBoosterCoinObject, objectCoinScale);
    REQUIRED_FIELDS(doubleCoinsButtonParent, comboTextScale, doubleCoinsEffect, coinBoosterEffect);
    OPERATION(OnGreat);
    OPERATION(OnDoubleCoinsButton);
    OPERATION(EnablePopUpAnimation);
    OPERATION(DisablePopUpAnimation);
    OPERATION(OnInAnimationCompleted);
    OPERATION(OnClose);
}

void GameSuccessPopup::OnEnable() {
    Listen(EventManager::onDoubleCoins, [this] { OnDoubleCoins(); });
}

// Touches text alone and pays nothing; Show later puts the real values in place.
void GameSuccessPopup::WriteAhead() {
    successLevelNoText->text = Title(LevelManager::instance->Level(gameOverPopup_new->currentLevelIndex).isExtraShift);
    successGemsText->text = successKeysText->text = "x0";
    WriteCoinLines(0, 0, 0);
}

void GameSuccessPopup::Show() {
    // The flag is set before anything is paid, so a second call, or Load after Show, returns here
    // and cannot pay again.
    if (std::exchange(isSuccess, true)) return;
    GamePlayManager::instance->MakeEndFinal();
    ShowView();
    ShowKey();
    PayShiftCoins();
    ShowTitleAndGems();
    ShowCoinLines();
    LevelManager::instance->OnLevelCompleted(true);
    Time::SetScale(0);

    // Game time now stands still, but the routine waits in real seconds and still runs.
    // ShowDoubleCoinsAnimation awaits this handle, so that the video's coins join the total last.
    bonuses = StartRoutine(ShowBonuses());
}

void GameSuccessPopup::ShowKey() {
    const GameOverPopUp_New& hub = *gameOverPopup_new;
    // The result is kept for OnGreat, which must fire the closing trigger that matches the opening
    // one.
    isKeyAvailable = LevelManager::instance->GetTicketIndex(hub.currentLevelIndex) == hub.currentSubLevelIndex;
    successKeysText->text = isKeyAvailable ? "x1" : "x0";
    objectKey->SetActive(isKeyAvailable);
    if (isKeyAvailable) DailyTaskManager::Instance->AddProgressToDailyTask(DailyTaskEnum::KEYS, 1);
    hub.popUpAnimator->SetTrigger(isKeyAvailable ? "Success Panel - In" : "Success Panel - Without Key - In");
}

std::string GameSuccessPopup::Title(bool isExtraShift) const {
    if (isExtraShift) return "Extra Shift";
    // Both indices count from zero: with nothing to add, level index 5 and shift index 1 read
    // "Level 6 - 2".
    return fmt::format("Level {} - {}",
                       LevelManager::instance->GetLevelNumberToAdd() + gameOverPopup_new->currentLevelIndex + 1,
                       gameOverPopup_new->currentSubLevelIndex + 1);
}

void GameSuccessPopup::ShowTitleAndGems() {
    // This counts the extra shift as played.
    const bool isExtraShift = LevelManager::instance->GetIsExtraShift(gameOverPopup_new->currentLevelIndex);
    successLevelNoText->text = Title(isExtraShift);
    if (isExtraShift) {
        // SetPrimaryCurrency pays as well as shows, so skipping it means that an extra shift gives
        // no gems.
        successGemsText->Object().SetActive(false);
    } else {
        SetPrimaryCurrency(gameOverPopup_new->currentSubLevelIndex);
    }
}

// Every call pays, so it must run once per shift. Index 2 gives "x2"; -1 or 3 lies outside the
// list and gives "x0".
void GameSuccessPopup::SetPrimaryCurrency(int subLevelIndex) {
    const bool isListed = subLevelIndex >= 0 && subLevelIndex < std::ssize(GEMS_PER_SHIFT);
    const int gems = isListed ? GEMS_PER_SHIFT[subLevelIndex] : 0;
    successGemsText->text = fmt::format("x{}", gems);
    Gems::Give(gems);
}

// These lines split up what was paid, whatever the target, so that the total counts up to exactly that.
void GameSuccessPopup::ShowCoinLines() {
    const GamePlayManager& shift = *GamePlayManager::instance;
    const int factor = BoostManager::instance->CoinFactor();
    const int combo = static_cast<int>(shift.totalCombo);
    comboAnimateValue = combo / factor;
    mainCoinAnimateValue = (shift.coinsEarned - combo) / factor;
    boostCoinAnimateValue = mainCoinAnimateValue + comboAnimateValue;
    WriteCoinLines(mainCoinAnimateValue, boostCoinAnimateValue, comboAnimateValue);
    successComboCollectText->Object().SetActive(combo > 0);
}

void GameSuccessPopup::WriteCoinLines(int coins, int boosted, int combo) {
    successCoinsText->text = fmt::format("x{}", coins);
    successCoinBoostText->text = fmt::format("+{}", boosted);
    successComboCollectText->text = fmt::format("+{} COMBO", combo);
}

// This is the whole sum, not divided by the booster's factor, because PayShiftCoins pays the same
// amount for the video.
int GameSuccessPopup::GetWatchAddCoin() const { return GamePlayManager::instance->coinsEarned; }

void GameSuccessPopup::OnGreat() {
    if (gameOverPopup_new->IsLeaving()) return;
    // Nothing that is still to come may start a tutorial or ask for an advertisement.
    StopAllRoutines();
    // The clips can switch the shared animator off through DisablePopUpAnimation, so it is
    // switched on before it gets the closing trigger.
    EnablePopUpAnimation();
    const char* trigger = isKeyAvailable ? "Success Panel - Out" : "Success Panel - Without Key - Out";
    gameOverPopup_new->popUpAnimator->SetTrigger(trigger);
    gameOverPopup_new->OnRestartButtonClicked();
}

void GameSuccessPopup::EnablePopUpAnimation() { gameOverPopup_new->EnableAnimator(); }
void GameSuccessPopup::DisablePopUpAnimation() { gameOverPopup_new->DisableAnimator(); }

// Double coins for a video

void GameSuccessPopup::TeachVideoIfDue() {
    const LevelManager& levels = *LevelManager::instance;
    // Show has recorded the win by now, so the count of shifts won includes the one just played.
    const bool isLesson =
        levels.GetCurrentLevelIndex() == AD_LESSON_LEVEL_INDEX && levels.GetSubLevelIndex() == AD_LESSON_SHIFTS_WON;
    if (isLesson && !DataManager::HasKey(Constants::AD_TUTORIAL) && AdsControl::instance->CheckIsReadlyAds()) {
        TutorialManager::instance->LoadTutorial(Constants::AD_TUTORIAL);
    }
}

void GameSuccessPopup::OnDoubleCoinsButton() {
    if (areCoinsDoubled || gameOverPopup_new->IsLeaving()) return;
    // The panel may be gone by the time the callback runs, so it holds a Ref and tests it first.
    AdsControl::instance->ShowAds([panel = Ref(this)] {
        if (panel) panel->OnDoubleCoins();
    });
}

void GameSuccessPopup::OnDoubleCoins() {
    if (std::exchange(areCoinsDoubled, true)) return;
    PayShiftCoins();
    objectWatchAdButton->GetComponent<Button>()->interactable = false;
    // The coins are paid even when the player is already leaving; only the animation is dropped.
    if (!gameOverPopup_new->IsLeaving()) StartRoutine(ShowDoubleCoinsAnimation());
}
