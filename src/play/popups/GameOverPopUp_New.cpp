/*
 * Decides what follows the end of a shift: the success panel, an offer to play on, or the fail
 * panel. A broken rule leads to its offer unless the matching help is already active, and
 * otherwise to `gameFailPopup`, where a declined offer ends as well. `selectedPopup` remembers the
 * latest offer, so that the push for gems can hide it and bring it back. `OnRestartButtonClicked`
 * starts the way to the map, once.
 */
#include "play/popups/GameOverPopUp_New.h"

#include <algorithm>
#include <utility>

#include "economy/lives/EnergyManager.h"
#include "economy/store/GemPackPanels.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/views/TapHold.h"
#include "levels/LevelManager.h"
#include "play/boosters/BoostManager.h"
#include "play/popups/GameFailPopup.h"
#include "play/popups/GameSuccessPopup.h"
#include "play/popups/OfferPopup.h"
#include "play/shift/GamePlayManager.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(GameOverPopUp_New);

namespace {

constexpr int FIRST_LEVEL_INDEX_WITH_AD = 3;

/// What a count may come to show, in a text that shows a number.
constexpr std::u32string_view COUNTING = U"0123456789+x";

}  // namespace

void GameOverPopUp_New::Describe(Fields& fields) {
    REQUIRED_FIELDS(gameSuccessPopup, gameFailPopup, extraCustomerPopup, extraTimePopup, secondChancePopup);
    REQUIRED_FIELDS(notEnoughGemsPush, blackScreen, popUpAnimator);
    FIELDS(settleSeconds);
    OPERATION(CloseEnoughGemsPopup);
    OPERATION(OnClose);
    OPERATION(EnableAnimator);
    OPERATION(DisableAnimator);
    OPERATION(OnSuccesInAnimationCompleted);
}

void GameOverPopUp_New::OnEnable() {
    Time::SetScale(1);
    currentLevelIndex = LevelManager::instance->GetCurrentLevelIndex();
    currentSubLevelIndex = LevelManager::instance->GetSubLevelIndex(currentLevelIndex);
    Listen(EventManager::onIAPDone, [this](const std::string& itemId) { notEnoughGemsPush->OnIapSuccess(itemId); });
}

void GameOverPopUp_New::Start() {
    gameSuccessPopup->WriteAhead();
    for (const Ref<Text>& text : Object().GetComponentsInChildren<Text>()) {
        // A text that holds a digit now, such as "x12", counts as a number and has all of
        // `COUNTING` prepared, since it may come to show other digits. One like "Total" does not.
        const bool counts = std::ranges::any_of(text->text, [](char letter) { return letter >= '0' && letter <= '9'; });
        text->PrepareGlyphs(counts ? COUNTING : std::u32string_view());
    }
}

void GameOverPopUp_New::LateUpdate() {
    const Animator& animator = *popUpAnimator;
    // With `settleSeconds` at 0.5, taps are held 0.3 seconds into a clip and let through from 0.5
    // on. An animator that is off or not playing holds none, so a panel cannot stay locked by it.
    HoldTaps(Object(), animator.IsEnabled() && animator.IsPlaying() && animator.CurrentTime() < settleSeconds);
}

void GameOverPopUp_New::OnSuccessHandle(bool /*isSuccess*/) {
    blackScreen->SetActive(true);
    gameSuccessPopup->Show();
}

void GameOverPopUp_New::OnFailHandle(MainConstraint mainConstraint, bool /*isSuccess*/) {
    const GamePlayManager& shift = *GamePlayManager::instance;
    blackScreen->SetActive(true);
    // An active extra rules out only its own offer: with extra time active, running out of
    // customers still brings the extra customer offer.
    if (mainConstraint == MainConstraint::CUSTOMERS && !shift.isExtraCustomerActive) {
        Offer(extraCustomerPopup);
    } else if (mainConstraint == MainConstraint::TIME && !shift.isExtraTimeActive) {
        Offer(extraTimePopup);
    } else {
        gameFailPopup->LoadPopup(mainConstraint);
    }
}

void GameOverPopUp_New::OnSpeciaConstraintFailFailHandle(SpecialConstraint specialConstraint) {
    // The fail panel and the way to the map both make the end final. A rule broken after that must
    // not bring up another popup.
    if (GamePlayManager::instance->IsEndFinal()) return;
    Log::Info("Fail pop");
    if (LevelManager::instance->levelIndex >= FIRST_LEVEL_INDEX_WITH_AD) AdsControl::instance->ShowAdsInter();
    blackScreen->SetActive(true);
    EnergyManager::Instance->isEnergyLost = true;
    if (GamePlayManager::instance->isSecondChanceActive) {
        Log::Info("SC Game over");
        gameFailPopup->LoadPopup(specialConstraint);
    } else {
        Log::Info("{}", secondChancePopup->OwnedCount() > 0 ? "SC booster Availabel" : "SC not booster Availabel");
        Offer(secondChancePopup);
    }
}

void GameOverPopUp_New::Offer(const Ref<OfferPopup>& offer) {
    selectedPopup = &offer->Object();
    // One booster in stock is enough to pay with; at 0 the offer asks for gems.
    offer->Load(offer->OwnedCount() > 0 ? OfferPopup::Payment::BOOSTER : OfferPopup::Payment::GEMS);
}

void GameOverPopUp_New::OnBoosterSelectDeclined() {
    gameFailPopup->LoadPopup(GamePlayManager::instance->mainConstraint);
}

void GameOverPopUp_New::OnRestartButtonClicked() {
    // Reads the old flag and sets it in one step, so a second press returns here and `LeaveForMap`
    // is started once.
    if (std::exchange(isLeaving, true)) return;
    GamePlayManager::instance->MakeEndFinal();
    Time::SetScale(1);
    StartRoutine(LeaveForMap());
}

Routine GameOverPopUp_New::LeaveForMap() {
    // Counted in real time, so the wait for the exit does not depend on the time scale.
    co_await RealSeconds(OUT_SECONDS);
    LevelManager::instance->OnLevelOverPopOut();
    BoostManager::instance->RefreshBoosts();
}

void GameOverPopUp_New::OpenEnoughGemsPopup() {
    notEnoughGemsPush->Object().SetActive(true);
    // Scaled to nothing rather than switched off, so the offer stays active underneath until
    // `CloseEnoughGemsPopup` scales it back to 1. `Offer` must have set `selectedPopup` before.
    selectedPopup->SetLocalScale(0);
}

void GameOverPopUp_New::CloseEnoughGemsPopup() {
    OnClose();
    if (selectedPopup) selectedPopup->SetLocalScale(1);
}

// Closes the push alone; an offer that was scaled away stays hidden unless `CloseEnoughGemsPopup`
// is used.
void GameOverPopUp_New::OnClose() { notEnoughGemsPush->Object().SetActive(false); }

void GameOverPopUp_New::EnableAnimator() { popUpAnimator->SetEnabled(true); }

// While the animator is off, `LateUpdate` holds no taps.
void GameOverPopUp_New::DisableAnimator() { popUpAnimator->SetEnabled(false); }
