#pragma once

#include "engine/scene/Component.h"

class LockItemPopup;
class ShopUpgradePopUp;
class ShopView;

/// The root of the upgrade shop's interface, reached as `UIManager::instance->upgradeUI` while the shop is loaded.
class UpgradeUI final : public Component {
public:
    /// Enters itself, once `ShopLoader` has made it.
    Ref<ShopView> shopView;
    Ref<ShopUpgradePopUp> shopUpgradePopup;
    Ref<LockItemPopup> lockItemPopup;
    Ref<SceneObject> backButton;

    static UpgradeUI& Current();

    void OnBackButton();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;
};
