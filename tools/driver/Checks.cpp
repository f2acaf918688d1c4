/*
 * Answers small questions about a running game from its loading screen, current scene and recorded
 * log, of which only the first failure is thrown.
 */
#include "driver/Checks.h"

#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"

bool IsLoading() { return UIManager::instance->initialUI->IsLoading(); }

bool IsInScene(int scene) { return Scenes::Current() == scene && !IsLoading(); }

void ThrowIfErrorWasLogged(const Driver& game) {
    const std::vector<std::string> errors = game.log.Failures();
    if (!errors.empty()) throw DriverError(errors.front());
}
