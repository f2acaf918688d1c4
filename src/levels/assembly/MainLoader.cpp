/*
 * Gathers the stations on waking, while every variant still exists, then has each slot drop the
 * variants it does not keep, and wires the stations that are left.
 */
#include "levels/assembly/MainLoader.h"

#include "engine/content/Fields.h"
#include "framework/profile/PlayerManager.h"
#include "framework/sound/SoundManager.h"
#include "play/kitchen/RestaurantItem.h"

REGISTER_COMPONENTS(MainLoader);

void MainLoader::Describe(Fields& fields) { REQUIRED_FIELDS(loaders); }

void MainLoader::Awake() { items = Object().GetComponentsInChildren<RestaurantItem>(); }

void MainLoader::Load() {
    LoadItems();
    HandleReferences();
    // Items met for the first time have just been entered at level 0.
    PlayerManager::instance->SavePlayerData();
    SoundManager::Instance->PlayRestaurantMusic();
}

void MainLoader::LoadItems() {
    for (const Ref<Loader>& loader : loaders) loader->Load();
}

void MainLoader::HandleReferences() {
    for (const Ref<RestaurantItem>& item : items) {
        // Stations of destroyed variants read as empty here, which is why the wiring has to follow
        // LoadItems.
        if (item) item->HandleReferences();
    }
}
