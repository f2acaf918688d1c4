/*
 * Shows how many keys of the current segment are in, and leaves the button visible only at the
 * checkpoint the player has reached.
 */
#include "levels/map/locks/CheckPointButton.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"

REGISTER_COMPONENTS(CheckPointButton);

namespace {

constexpr char totalNOOfkeys[] = "10 / 10";
constexpr char totalKeyString[] = "10";

}  // namespace

void CheckPointButton::Describe(Fields& fields) { REQUIRED_FIELDS(collectedKeysText, button); }

void CheckPointButton::SetUpCheckPointButton(int id, int noOfKeysCollected, int totalNoOfKeysToCollect,
                                             int numberOfLevelsPriviouslyLoaded) {
    const int level = LevelManager::instance->GetCurrentLevelIndex();
    // A full segment would give a remainder of 0, so the last level's key is tested separately and
    // shown as the full count.
    const bool hasLastKey =
        numberOfLevelsPriviouslyLoaded == level + 1 && LevelManager::instance->IsTicketCollected(level);
    keys = hasLastKey ? LEVELS_PER_SEGMENT : noOfKeysCollected % LEVELS_PER_SEGMENT;
    collectedKeysText->text = hasLastKey ? totalNOOfkeys : fmt::format("{}/{}", keys, totalKeyString);

    extraButtonIndex = id;
    // Whole division gives the checkpoint: 25 levels at 10 keys each give 2. The lower bound of 1
    // prevents division by zero.
    currentExtraButtonIndex = numberOfLevelsPriviouslyLoaded / std::max(totalNoOfKeysToCollect, 1);
    if (extraButtonIndex == currentExtraButtonIndex) {
        SetCheckPointStatus(true);
    } else {
        button->Object().SetActive(false);
    }
}

void CheckPointButton::SetCheckPointStatus(bool isInteractive) { button->interactable = isInteractive; }
