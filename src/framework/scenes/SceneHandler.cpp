/*
 * Replaces or unloads scenes in routines that wait for the engine to finish switching. A
 * replacement shows the loading screen, loads, lets the new scene settle, closes the screen and
 * announces the end.
 */
#include "framework/scenes/SceneHandler.h"

#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "framework/loading/Loading.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"

REGISTER_COMPONENTS(SceneHandler);

namespace {

/// The new scene sets itself up unseen for this long.
constexpr float SETTLE_SECONDS = 0.5f;

Loading& LoadingScreen() { return *UIManager::instance->initialUI->loadingView; }

}  // namespace

void SceneHandler::Start() { Outside::Get().device->KeepScreenAwake(); }

void SceneHandler::LoadScene(int buildIndex) {
    // Ends the older routine before its announcement, so only the newest switch reports that
    // loading finished.
    StopAllRoutines();
    StartRoutine(LoadAsyncScene(buildIndex));
}

void SceneHandler::UnLoadScene(int buildIndex) { StartRoutine(UnLoadAsyncScene(buildIndex)); }

Routine SceneHandler::LoadAsyncScene(int buildIndex) {
    LoadingScreen().ShowView();
    LoadingScreen().StartLoadInAnimation();
    Scenes::Load(buildIndex);
    co_await Until([] { return !Scenes::IsSwitching(); });
    co_await Seconds(SETTLE_SECONDS);
    // A screen that something else has already hidden is not closed a second time.
    if (LoadingScreen().Object().IsActive()) CloseLoadingScene(buildIndex);
    // Closing is animated, so the event waits until the screen is really inactive.
    co_await Until([] { return !LoadingScreen().Object().IsActive(); });
    EventManager::RaiseOnLoadingFinished();
}

// Unloading shows no loading screen and raises no event.
Routine SceneHandler::UnLoadAsyncScene(int buildIndex) {
    Scenes::Unload(buildIndex);
    co_await Until([] { return !Scenes::IsSwitching(); });
}

void SceneHandler::CloseLoadingScene(int buildIndex) {
    LoadingScreen().Stop_LoadInAnimation();
    LoadingScreen().StopLoadOutAnimation(buildIndex == MAP_SCENE ? 2.25f : 0.25f);
}
