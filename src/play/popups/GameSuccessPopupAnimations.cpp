// The side of GameSuccessPopup that counts the bonuses into the total. It only shows what has been paid already.
#include "engine/ui/Text.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/pictures/IntTextLerp.h"
#include "play/boosters/BoostManager.h"
#include "play/popups/GameSuccessPopup.h"
#include "play/shift/GamePlayManager.h"

namespace {

// Real seconds.
constexpr float ENTRANCE = 1.5f;
constexpr float BONUS_SHOWS = 0.5f;
constexpr float BONUS_COUNTS = 2;
constexpr float AFTER_VIDEO = 1;
constexpr float OFFER_LEAVES = 0.25f;

// The profiles of the scale animations, by their places in each one's list.
enum ComboClip { COMBO_SWELLS, COMBO_THROBS, COMBO_VANISHES };
enum BonusClip { BONUS_THROBS, BONUS_APPEARS, BONUS_VANISHES };
enum OfferClip { OFFER_APPEARS, OFFER_VANISHES };

void Play(AnimateScaleWithCurve& scaler, int clip = 0) {
    scaler.Stop();
    scaler.SetProfile(clip);
    scaler.Animate();
}

void CountDown(IntTextLerp& counter, int from, const std::string& front, const std::string& back = "") {
    counter.AnimateText(counter.GetComponent<Text>(), from, 0, front, back);
}

}  // namespace

Routine GameSuccessPopup::ShowBonuses() {
    co_await RealSeconds(ENTRANCE);
    ShowDoubleCoinSidePopUp();
    if (GamePlayManager::instance->totalCombo > 0) co_await ShowComboAdd();
    if (BoostManager::instance->isPriceDoubler) co_await ShowCoinBoosterCoinsAnimation();
}

void GameSuccessPopup::CountIntoTotal(int amount) {
    Play(*objectCoinScale);
    downCoinCurrency->AnimateText(successCoinsText, mainCoinAnimateValue, mainCoinAnimateValue + amount, "x", "", true);
    mainCoinAnimateValue += amount;
}

// The combos

Routine GameSuccessPopup::ShowComboAdd() {
    Play(*comboTextScale, COMBO_SWELLS);
    co_await RealSeconds(BONUS_SHOWS);
    AnimateComboAdd();
    co_await RealSeconds(BONUS_COUNTS);
    AnimateComboAddOut();
}

void GameSuccessPopup::AnimateComboAdd() {
    Play(*comboTextScale, COMBO_THROBS);
    CountDown(*comboText, comboAnimateValue, "+", " COMBO");
    CountIntoTotal(comboAnimateValue);
}

void GameSuccessPopup::AnimateComboAddOut() { Play(*comboTextScale, COMBO_VANISHES); }

// The double-coins booster

Routine GameSuccessPopup::ShowCoinBoosterCoinsAnimation() {
    Play(*coinBoosterCoinObject, BONUS_APPEARS);
    coinBoosterEffect->SetActive(true);
    co_await RealSeconds(BONUS_SHOWS);
    _ShowCoinBoosterCoinsAnimation();
    co_await RealSeconds(BONUS_COUNTS);
    OnCoinBoosterAnimationOver();
}

void GameSuccessPopup::_ShowCoinBoosterCoinsAnimation() {
    Play(*coinBoosterCoinObject, BONUS_THROBS);
    CountDown(*coinBoosterCoins, boostCoinAnimateValue, "x");
    CountIntoTotal(boostCoinAnimateValue);
}

void GameSuccessPopup::OnCoinBoosterAnimationOver() { Play(*coinBoosterCoinObject, BONUS_VANISHES); }

// The video

void GameSuccessPopup::ShowDoubleCoinSidePopUp() {
    Play(*doubleCoinsButtonParent, OFFER_APPEARS);
    TeachVideoIfDue();
}

Routine GameSuccessPopup::ShowDoubleCoinsAnimation() {
    co_await RealSeconds(AFTER_VIDEO);
    // The total has counted up to what the shift paid, and the video pays that again.
    co_await bonuses;
    // The card counts up to what the video paid as it appears, and keeps saying so.
    doubleCoinCurrency->AnimateSimpleText(doubleCoinCurrency->GetComponent<Text>(), 0, GetWatchAddCoin(), "x");
    Play(*adDoubleCoinBlueButton);
    Play(*adDoubleCoinCoinObject, BONUS_APPEARS);
    doubleCoinsEffect->SetActive(true);
    co_await RealSeconds(BONUS_SHOWS);
    _ShowDoubleCoinsAnimation();
    co_await RealSeconds(BONUS_COUNTS);
    OnDoubleCoinAnimationOver();
    co_await RealSeconds(OFFER_LEAVES);
    DeactivateDoubleCoinParent();
}

void GameSuccessPopup::_ShowDoubleCoinsAnimation() {
    Play(*adDoubleCoinCoinObject, BONUS_THROBS);
    CountIntoTotal(GetWatchAddCoin());
}

void GameSuccessPopup::OnDoubleCoinAnimationOver() { Play(*doubleCoinsButtonParent, OFFER_VANISHES); }

void GameSuccessPopup::DeactivateDoubleCoinParent() { doubleCoinsButtonParent->Object().SetActive(false); }
