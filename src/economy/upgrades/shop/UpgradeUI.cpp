/*
 * Enters itself in `UIManager` on waking, which is how other shop code reaches the popups and the
 * shop view, and leaves for the map on the back button or a quit key.
 */
#include "economy/upgrades/shop/UpgradeUI.h"

#include "economy/upgrades/shop/LockItemPopup.h"
#include "economy/upgrades/shop/ShopUpgradePopUp.h"
#include "engine/content/Fields.h"
#include "framework/roots/QuitKeys.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "framework/sound/SoundManager.h"

REGISTER_COMPONENTS(UpgradeUI);

// Dereferences without a check, so it may be called only after `Awake` has run.
UpgradeUI& UpgradeUI::Current() { return *UIManager::instance->upgradeUI; }

void UpgradeUI::Describe(Fields& fields) {
    REQUIRED_FIELDS(shopUpgradePopup, lockItemPopup, backButton);
    OPERATION(OnBackButton);
}

void UpgradeUI::Awake() { UIManager::instance->upgradeUI = this; }

void UpgradeUI::Update() {
    if (QuitKeyWentDown()) OnBackButton();
}

void UpgradeUI::OnBackButton() {
    SoundManager::Instance->PlayButtonSFX();
    SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE);
}
