/*
 * Keeps the one variant that matches the player's upgrade level, destroys the rest at once, and
 * then passes the level on to the slot's data loader.
 */
#include "levels/assembly/Loader.h"

#include "economy/upgrades/DataLoader.h"
#include "engine/content/Fields.h"
#include "framework/profile/PlayerManager.h"

REGISTER_COMPONENTS(Loader);

void Loader::Describe(Fields& fields) { REQUIRED_FIELDS(itemId, items); }

void Loader::Load() {
    upgradeIndex = PlayerManager::instance->GetUpgradeIndex(itemId);
    for (int level = 0; level < std::ssize(items); ++level) {
        if (level == upgradeIndex) {
            selectedItem = items[level];
        } else {
            items[level]->DestroyNow();
        }
    }
    // An upgrade level beyond the list selects nothing, and by now every variant is gone.
    if (!selectedItem) return;
    selectedItem->SetActive(true);
    if (const Ref<DataLoader> dataLoader = GetComponent<DataLoader>()) dataLoader->LoadData(upgradeIndex);
}
