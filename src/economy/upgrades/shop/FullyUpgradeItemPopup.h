/*
 * Declares a popup with one panel and text for each upgrade type. The item's name is public
 * because ShopUpgradePopUp writes it directly before opening the popup, and both buttons end in
 * ClosePopup.
 */
#pragma once

#include "economy/upgrades/UpgradeData.h"
#include "framework/views/BaseView.h"

class Image;
class Text;

/// Shows off an item that has no level left to buy.
class FullyUpgradeItemPopup final : public BaseView {
public:
    Ref<Text> itemName;
    Ref<Image> itemImage;
    Ref<SceneObject> timeUpgrade;
    Ref<SceneObject> servingsUpgrade;
    Ref<SceneObject> coinsUpgrade;
    Ref<Text> timeText;
    Ref<Text> dishText;
    Ref<Text> coinText;

    void SetUpgradeItem(UpgradeType upgradeType, int upgradeAmount);
    void CloseAllUpgradePanels();
    void OnGreat() { OnClose(); }
    void OnClose() { ClosePopup(); }

    void Describe(Fields& fields) override;
};
