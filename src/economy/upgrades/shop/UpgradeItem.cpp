/*
 * Decides whether an item is covered, on sale or fully upgraded, draws that state, and opens the
 * popup that fits it when pressed. `LoadItem` is the centre: it compares the last level reached
 * with the table's opening level, then reads the upgrade index from the player's data. `OnEnable`
 * runs it once the price tag, id and costs are in place, and `Upgrade` asks the shop view for a
 * reload after saving. The derived kinds supply `Table()` and `Benefits()`; the rest is shared.
 */
#include "economy/upgrades/shop/UpgradeItem.h"

#include "economy/currency/Payment.h"
#include "economy/upgrades/shop/FullyUpgradeItemPopup.h"
#include "economy/upgrades/shop/LockItemPopup.h"
#include "economy/upgrades/shop/ShopItemUpgradeValue.h"
#include "economy/upgrades/shop/ShopLoader.h"
#include "economy/upgrades/shop/ShopUpgradePopUp.h"
#include "economy/upgrades/shop/ShopView.h"
#include "economy/upgrades/shop/UnlockItem.h"
#include "economy/upgrades/shop/UpgradeUI.h"
#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/profile/PlayerManager.h"
#include "framework/settings/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/LevelManager.h"

REGISTER_COMPONENTS(ContainerUpgradeItem, PlateUpgradeItem, EquipmentUpgradeItem, SpecialUpgradeItem);

void UpgradeItem::Describe(Fields& fields) {
    REQUIRED_FIELDS(upgradeSprites, itemImage, lockItemImage, fulleUpgradeImage, stars);
    REQUIRED_FIELDS(opensAtText, unlockItemAnimation);
    OPERATION(OnClicked);
}

void UpgradeItem::Validate() {
    // `upgradeIndex` is used on both lists: `IsFullyUpgraded` counts the pictures while `NextCost`
    // reads the costs. With three of each, index 2 is the last level, and index 1 still finds its
    // price in `costs[2]`.
    if (upgradeSprites.size() != Table().upgradeCost.size()) throw ContentError("needs a picture for every level");
}

void UpgradeItem::OnEnable() {
    // Made once and kept across later enables. It must exist before `LoadItem`, whose locked and
    // unlocked paths both use it.
    if (!shopItemUpgradeValue) InstantiateUpgradeValue();
    itemID = Table().itemId;
    costs = Table().upgradeCost;
    LoadItem();
}

void UpgradeItem::InstantiateUpgradeValue() {
    shopItemUpgradeValue = Instantiate(ShopLoader::Instance->upgradeItemGo, &Object());
}

// Only the presence of the key counts here, not the 0 that `SetAsOpen` stores under it. An item
// "cup" has the key "cupUpgrade".
bool UpgradeItem::isAlreadyOpened(const std::string& itemID) { return DataManager::HasKey(itemID + UPDGRADE); }

void UpgradeItem::SetAsOpen(const std::string& itemID) { DataManager::SetIntPrefData(itemID + UPDGRADE, 0); }

int UpgradeItem::OpeningLevelNumber() const {
    // The table's level is compared without this offset and shown with it: an offset of 40 and an
    // opening level of 3 read as "Level 43".
    return LevelManager::instance->GetLevelNumberToAdd() + Table().opensAtLevel;
}

void UpgradeItem::LoadItem() {
    const int levelReached = LevelManager::instance->GetLastLevelNo();
    // Reaching the opening level is enough: an item that opens at 5 is locked at 4 and free at 5.
    isLocked = levelReached < Table().opensAtLevel;
    if (isLocked) return HandleLockedImages();

    // The reveal plays only for a player exactly at the opening level, and once, because the key
    // is written as it starts. A player already past that level finds the item uncovered without
    // an animation.
    if (levelReached == Table().opensAtLevel && !isAlreadyOpened(itemID)) {
        SetAsOpen(itemID);
        unlockItemAnimation->AnimateUnlock();
    } else {
        unlockItemAnimation->SetForUnlocked();
    }
    upgradeIndex = PlayerManager::instance->GetUpgradeIndex(itemID);
    HandleImagesAndCost();
}

void UpgradeItem::HandleLockedImages() {
    shopItemUpgradeValue->Object().SetActive(false);
    fulleUpgradeImage->Object().SetActive(false);
    opensAtText->text = "Level " + std::to_string(OpeningLevelNumber());
    unlockItemAnimation->SetForLocked();
}

void UpgradeItem::HandleImagesAndCost() {
    itemImage->sprite = upgradeSprites.at(upgradeIndex);
    // Index 0 already lights the first star, so index 1 lights two.
    for (int level = 0; level < std::ssize(stars); ++level) stars[level]->SetActive(level <= upgradeIndex);
    fulleUpgradeImage->Object().SetActive(IsFullyUpgraded());
    shopItemUpgradeValue->Object().SetActive(!IsFullyUpgraded());
    // Leaves before `NextCost`, which at the last level would ask for a price beyond the end of
    // `costs` and throw.
    if (IsFullyUpgraded()) return shopItemUpgradeValue->SetCostText("");

    const PlayerManager& player = *PlayerManager::instance;
    const Payment payment = Payment::For(NextCost(), player.SecondaryCurrency());
    // Compares the primary currency with the gem part of the payment only, whereas the tag below
    // shows the whole price.
    shopItemUpgradeValue->IsUpgradeCostAvailable(player.PrimaryCurrency() >= payment.gems);
    shopItemUpgradeValue->SetCostText(std::to_string(NextCost()));
}

void UpgradeItem::OnClicked() {
    SoundManager::Instance->PlayButtonSFX();
    if (isLocked) {
        UpgradeUI::Current().lockItemPopup->ShowLockMessage(OpeningLevelNumber());
    } else if (IsFullyUpgraded()) {
        ShowFullyUpgraded();
    } else {
        ShowOffer();
    }
}

void UpgradeItem::ShowOffer() {
    ShopUpgradePopUp& popup = *UpgradeUI::Current().shopUpgradePopup;
    // Equipment fills two panels and a plate just one, so those of the item shown before have to
    // be closed first.
    popup.CloseAllUpgradePanels();
    for (const auto& [type, amounts] : Benefits()) {
        // Amounts of 5, 7 and 9 at index 1 are offered as 7 and 9. The next entry exists because
        // `OnClicked` sends fully upgraded items elsewhere.
        popup.SetUpgradeItem(type, amounts.at(upgradeIndex), amounts.at(upgradeIndex + 1));
    }
    popup.SetUpgradeItemNameAndCost(this, Table().itemName, NextCost());
    popup.ShowMainUpgradePopup();
}

void UpgradeItem::ShowFullyUpgraded() {
    ShopUpgradePopUp& popups = *UpgradeUI::Current().shopUpgradePopup;
    FullyUpgradeItemPopup& popup = *popups.fullyUpgradeItemPopup;
    popup.CloseAllUpgradePanels();
    for (const auto& [type, amounts] : Benefits()) popup.SetUpgradeItem(type, amounts.at(upgradeIndex));
    popup.itemImage->sprite = itemImage->sprite;
    popups.ShowFullyUpgradeItemPoup(Table().itemName);
}

void UpgradeItem::Upgrade() {
    SoundManager::Instance->PlayShopUnlockSFX();
    // The new index must reach `PlayerManager` before the reload, since `LoadItem` overwrites
    // `upgradeIndex` with the value held there.
    ++upgradeIndex;
    PlayerManager::instance->SetItemUpgradeIndex(itemID, upgradeIndex);
    PlayerManager::instance->SavePlayerData();
    EventManager::RaiseOnItemUpgrade();
    UpgradeUI::Current().shopView->LoadAllItem();
}

// Each kind adds the data that its `Table()` dereferences without a check, hence a required field.
void ContainerUpgradeItem::Describe(Fields& fields) {
    UpgradeItem::Describe(fields);
    REQUIRED_FIELDS(containerData);
}

void PlateUpgradeItem::Describe(Fields& fields) {
    UpgradeItem::Describe(fields);
    REQUIRED_FIELDS(plateData);
}

void EquipmentUpgradeItem::Describe(Fields& fields) {
    UpgradeItem::Describe(fields);
    REQUIRED_FIELDS(equipmentData);
}

void SpecialUpgradeItem::Describe(Fields& fields) {
    UpgradeItem::Describe(fields);
    REQUIRED_FIELDS(specialFoodItemData);
}
