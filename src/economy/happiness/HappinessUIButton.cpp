/*
 * Opens the happiness panel on a click, finding it through the main UI, so the button keeps no
 * reference to it.
 */
#include "economy/happiness/HappinessUIButton.h"

#include "economy/happiness/DailyHappinessPanel.h"
#include "engine/content/Fields.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"

REGISTER_COMPONENTS(HappinessUIButton);

void HappinessUIButton::Describe(Fields& fields) { OPERATION(OnHappinesButtonClick); }

void HappinessUIButton::OnHappinesButtonClick() { UIManager::instance->mainUI->dailyHappinessPanel->ShowView(); }
