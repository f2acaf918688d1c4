/*
 * Registers itself as the interface's root when it awakes, so that other components can reach the
 * views through Current(), and turns the quit key into a pause.
 */
#include "play/hud/RestaurantUI.h"

#include "engine/content/Fields.h"
#include "framework/roots/InitalUI.h"
#include "framework/roots/QuitKeys.h"
#include "framework/scenes/UIManager.h"
#include "play/hud/GameView.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/popups/PauseView.h"
#include "play/shift/GamePlayManager.h"
#include "tutorials/shift/InGameTutorial.h"

REGISTER_COMPONENTS(RestaurantUI);

void RestaurantUI::Describe(Fields& fields) { REQUIRED_FIELDS(gameView, gameOverPopUp, pauseView, inGameTutorial); }

// Must not be called before Awake has stored the root.
RestaurantUI& RestaurantUI::Current() { return *UIManager::instance->restaurantUI; }

void RestaurantUI::Awake() { UIManager::instance->restaurantUI = this; }

void RestaurantUI::Update() {
    if (QuitKeyWentDown()) Pause();
}

void RestaurantUI::Pause() {
    // The HUD's pause button comes through here too.
    if (!GamePlayManager::instance->IsOver() && !UIManager::instance->initialUI->IsLoading()) pauseView->ShowView();
}
