#include "framework/roots/QuitKeys.h"

#include "engine/input/Input.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"
#include "tutorials/TutorialManager.h"

bool QuitKeyWentDown() {
    if (!Input::KeyWentDown(Key::ESCAPE) && !Input::KeyWentDown(Key::Q)) return false;
    return !TutorialManager::IsRunning() && !UIManager::instance->initialUI->IsLoading();
}
