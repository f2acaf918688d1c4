/*
 * Tests the keys first, so the tutorial and the loading screen are consulted only in a frame with
 * a press.
 */
#include "framework/roots/QuitKeys.h"

#include "engine/input/Input.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"
#include "tutorials/TutorialManager.h"

bool QuitKeyWentDown() {
    if (!Input::KeyWentDown(Key::ESCAPE) && !Input::KeyWentDown(Key::Q)) return false;
    const bool isTaught = TutorialManager::IsRunning() && !TutorialManager::IsHandingOver();
    return !isTaught && !UIManager::instance->initialUI->IsLoading();
}
