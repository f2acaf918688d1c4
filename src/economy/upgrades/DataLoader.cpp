/*
 * Brings a kitchen slot to the player's upgrade level. LoadData is the fixed sequence: it removes
 * a slot that is not open yet, lets the subclass apply its table, and plays the unlock effect
 * once. Subclasses supply the table and override only the steps that differ. The upgrade index
 * picks both the entry in the table's lists and the variant in the slot, so the two must be in the
 * same order.
 */
#include "economy/upgrades/DataLoader.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Templates.h"
#include "framework/profile/PlayerManager.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"
#include "levels/assembly/Loader.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/Dispenser.h"
#include "play/kitchen/Eatable.h"
#include "play/kitchen/RestaurantFXManager.h"

REGISTER_COMPONENTS(ContainerDataLoader, CookingToolDataLoader, PlateDataLoader, DispenserDataLoader);

namespace {
constexpr const char* UNLOCK_EFFECT = "FX/Particle System - Unlock Effect";
constexpr float UNLOCK_EFFECT_SCALE = 1.5f;
}  // namespace

// With opensAtLevel 5, a player at level 4 loses the slot, one at 5 gets the item and, the first
// time, the effect, and one at 6 gets the item alone.
void DataLoader::LoadData(int upgradeIndex) {
    const UpgradeData& table = Table();
    const int levelReached = LevelManager::instance->GetLastLevelNo();
    if (levelReached < table.opensAtLevel) {
        Object().DestroyNow();
        // The slot is gone at this point, so nothing below may touch it.
        return;
    }
    Apply(upgradeIndex);
    if (levelReached == table.opensAtLevel && !isAlreadyOpened(table.itemId)) {
        // The stored flag is what keeps the effect from playing again when the level is replayed.
        SetAsOpen(table.itemId);
        PlayUnlockEffect();
    }
}

void DataLoader::PlayUnlockEffect() { RestaurantFXManager::instance->AnimateScale(Object()); }

void DataLoader::SetChildReference() { GetComponent<Loader>()->itemId = Table().itemId; }

bool DataLoader::isAlreadyOpened(const std::string& itemID) { return DataManager::HasKey(itemID); }

// The value 0 carries no meaning, since isAlreadyOpened asks only whether the key exists.
void DataLoader::SetAsOpen(const std::string& itemID) { DataManager::SetIntPrefData(itemID, 0); }

void ContainerDataLoader::Describe(Fields& fields) { REQUIRED_FIELDS(data, containers); }

void ContainerDataLoader::SetChildReference() {
    DataLoader::SetChildReference();
    // Replaces the whole list with the containers found below the slot.
    containers = Object().GetComponentsInChildren<Container>();
}

void ContainerDataLoader::Apply(int upgradeIndex) {
    Container& container = *containers.at(upgradeIndex);
    container.cost = data->itemCost.at(upgradeIndex);
    container.eatableTemplate->SetUpgradeSprites(upgradeIndex);
    // Runs last, so that the container initializes with its new cost and sprites in place.
    container.Initialize();
}

void ContainerDataLoader::PlayUnlockEffect() {
    const Ref<ParticleEffect> effect = Instantiate(Resources::Shipped().Load<ParticleEffect>(UNLOCK_EFFECT), &Object());
    effect->Object().SetLocalScale(UNLOCK_EFFECT_SCALE);
    effect->Play();
    // The base effect still plays, so a container gets both the particles and the scaling.
    DataLoader::PlayUnlockEffect();
}

void CookingToolDataLoader::Describe(Fields& fields) { REQUIRED_FIELDS(equipmentData, cookingToolHandlers); }

void CookingToolDataLoader::Apply(int upgradeIndex) {
    const auto cookTime = static_cast<float>(equipmentData->cookTime.at(upgradeIndex));
    const auto burnTime = static_cast<float>(equipmentData->burnTime.at(upgradeIndex));
    cookingToolHandlers.at(upgradeIndex)->SetCookingTime(cookTime, burnTime);
}

void PlateDataLoader::Describe(Fields& fields) { REQUIRED_FIELDS(data); }

void DispenserDataLoader::Describe(Fields& fields) { REQUIRED_FIELDS(equipmentData, specialFoodItemData, dispensers); }

void DispenserDataLoader::Apply(int upgradeIndex) {
    Dispenser& dispenser = *dispensers.at(upgradeIndex);
    dispenser.cookTime = static_cast<float>(equipmentData->cookTime.at(upgradeIndex));

    // The food has a level of its own: a dispenser at level 2 with food at level 0 takes cookTime
    // entry 2 but itemCost entry 0.
    const int foodLevel = PlayerManager::instance->GetUpgradeIndex(specialFoodItemData->itemId);
    const int price = specialFoodItemData->itemCost.at(foodLevel);
    dispenser.eatableTemplate->itemCost = price;
    dispenser.eatableTemplate->SetUpgradeSprites(foodLevel);
    dispenser.SetFoodItemCost(price);
}
