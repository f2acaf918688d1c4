/*
 * Makes itself the shared way to the lasting interface and asks the device for 60 frames a second
 * as it awakes.
 */
#include "framework/scenes/UIManager.h"

#include "engine/content/Fields.h"
#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"
#include "framework/roots/InitalUI.h"

REGISTER_COMPONENTS(UIManager);

void UIManager::Describe(Fields& fields) { REQUIRED_FIELDS(initialUI); }

void UIManager::Awake() {
    constexpr int FRAMES_PER_SECOND = 60;
    Outside::Get().device->SetTargetFrameRate(FRAMES_PER_SECOND);
    instance = this;
}
