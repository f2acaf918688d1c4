/*
 * Stops the shift while the pause view is enabled and handles the way back to play or out to the
 * map. Enabling freezes time and disabling releases it, so each route out only has to hide the
 * view. The pause panel and the life warning take turns, and each accepts one answer.
 */
#include "play/popups/PauseView.h"

#include "economy/lives/EnergyManager.h"
#include "engine/content/Fields.h"
#include "framework/sound/SoundManager.h"
#include "framework/views/PopUpInOutAnimation.h"
#include "play/hud/RestaurantUI.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/shift/GamePlayManager.h"
#include "services/ads/AdsControl.h"
#include "tutorials/TutorialManager.h"

REGISTER_COMPONENTS(PauseView);

void PauseView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(pausePanel, loseLifePanel);
    OPERATION(OnContinue);
    OPERATION(OnClose);
    OPERATION(OnBackToMap);
    OPERATION(OnLoseLifeOk);
    OPERATION(OnLoseLifeClose);
}

void PauseView::OnEnable() {
    Time::SetScale(0);
    GamePlayManager::instance->currentGameState = GameState::PAUSE;
    CheckIfTutorial(false);
    ShowPausePanel();
}

void PauseView::OnDisable() {
    Time::SetScale(1);
    // The state is a reference, so the assignment below changes the manager itself. Only PAUSE
    // turns back into RUNNING; a state that was set meanwhile stays.
    GameState& state = GamePlayManager::instance->currentGameState;
    if (state == GameState::PAUSE) state = GameState::RUNNING;
    CheckIfTutorial(true);
}

void PauseView::CheckIfTutorial(bool shown) { TutorialManager::SetOverlayShown(shown); }

void PauseView::ShowOnly(const Ref<PopUpInOutAnimation>& panel) {
    // Both panels share one answer, so it is reopened at each switch; otherwise the tap that led
    // here would block every button on the next panel.
    answer.Reopen();
    pausePanel->Object().SetActive(panel == pausePanel);
    loseLifePanel->Object().SetActive(panel == loseLifePanel);
}

// Hides the view only once the panel has moved out, whereas OnClose hides it at once.
void PauseView::OnContinue() {
    if (answer.Make(*this)) pausePanel->AnimateOut([this] { HideView(); }, false);
}

void PauseView::OnClose() {
    if (!answer.Make(*this)) return;
    SoundManager::Instance->PlayButtonSFX();
    HideView();
}

void PauseView::OnBackToMap() {
    if (!answer.Make(*this)) return;
    SoundManager::Instance->PlayButtonSFX();
    // With infinite lives there is nothing to warn about, so the ad is requested now. Otherwise it
    // waits until OnLoseLifeOk confirms the loss.
    if (EnergyManager::IsInfinite()) {
        pausePanel->AnimateOut([this] { OnInfiniteLife(); }, true);
        AdsControl::instance->ShowAdsInter();
    } else {
        pausePanel->AnimateOut([this] { ShowLifeLosePanel(); }, true);
    }
}

void PauseView::OnLoseLifeOk() {
    if (!answer.Make(*this)) return;
    loseLifePanel->AnimateOut([this] { Leave(true); }, true);
    AdsControl::instance->ShowAdsInter();
}

void PauseView::OnLoseLifeClose() {
    if (answer.Make(*this)) loseLifePanel->AnimateOut([this] { ShowPausePanel(); }, true);
}

void PauseView::Leave(bool costsLife) {
    // Set before the hub is told to leave, so that the cost is on record when the exit begins.
    EnergyManager::Instance->isEnergyLost = costsLife;
    SoundManager::Instance->PlayButtonSFX();
    HideView();
    RestaurantUI::Current().gameOverPopUp->OnRestartButtonClicked();
}
