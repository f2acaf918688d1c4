#include "levels/map/locks/CheckPointButton.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"

REGISTER_COMPONENTS(CheckPointButton);

void CheckPointButton::Describe(Fields& fields) { REQUIRED_FIELDS(collectedKeysText, button); }

void CheckPointButton::SetUpCheckPointButton(int id, int noOfKeysCollected, int totalNoOfKeysToCollect,
                                             int numberOfLevelsPriviouslyLoaded) {
    const int level = LevelManager::instance->GetCurrentLevelIndex();
    const bool hasLastKey =
        numberOfLevelsPriviouslyLoaded == level + 1 && LevelManager::instance->IsTicketCollected(level);
    keys = hasLastKey ? LEVELS_PER_SEGMENT : noOfKeysCollected % LEVELS_PER_SEGMENT;
    collectedKeysText->text = fmt::format("{}{}{}", keys, hasLastKey ? " / " : "/", LEVELS_PER_SEGMENT);

    if (totalNoOfKeysToCollect > 0 && id == numberOfLevelsPriviouslyLoaded / totalNoOfKeysToCollect) {
        SetCheckPointStatus(true);
    } else {
        button->Object().SetActive(false);
    }
}

void CheckPointButton::SetCheckPointStatus(bool isInteractive) { button->interactable = isInteractive; }
