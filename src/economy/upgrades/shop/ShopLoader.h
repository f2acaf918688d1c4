#pragma once

#include "engine/scene/Component.h"

class ShopItemUpgradeValue;

/// Makes the shop of the selected restaurant below itself.
class ShopLoader final : public Component {
public:
    static inline Ref<ShopLoader> Instance;

    /// The template of every item's price label.
    Ref<ShopItemUpgradeValue> upgradeItemGo;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};
