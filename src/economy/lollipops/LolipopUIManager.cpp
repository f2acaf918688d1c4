/*
 * Opens the collect popup from the map and offers a reset of the stored settings, while the
 * collect popup reaches its sibling popups through the references held here.
 */
#include "economy/lollipops/LolipopUIManager.h"

#include "economy/lollipops/LolipopCollectPopup.h"
#include "economy/lollipops/LolipopManager.h"
#include "economy/lollipops/StoragePopups.h"
#include "economy/shop/IapMessageBox.h"
#include "engine/content/Fields.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(LolipopUIManager);

void LolipopUIManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(lolipopCollectPopup, lolipopNowStoreaPopup, notEnoughStoragePanel, iapMessageBox);
    OPERATION(OnUILolipopClick);
    OPERATION(OnResetClick);
}

void LolipopUIManager::OnUILolipopClick() { lolipopCollectPopup->ShowView(); }

void LolipopUIManager::OnResetClick() {
    // Deleting comes first, as it would otherwise remove the values written below. The amount and
    // capacity are written straight to the settings, without the setters that also tell
    // PlayerManager.
    DataManager::DeleteAll();
    DataManager::SetIntPrefData(Constants::CURRENT_LOLIPOP_AMOUNT, 0);
    DataManager::SetIntPrefData(Constants::CURRENT_STORAGE_AMOUNT, LolipopManager::FIRST_CAPACITY);
    LolipopManager::Instance->SetCurrentStorageIndex(0);
    LolipopManager::Instance->SetUpgradeCostIndex(0);
    LolipopManager::Instance->MarkLoadReady();
}
