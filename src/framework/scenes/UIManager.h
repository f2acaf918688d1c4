#pragma once

#include "engine/scene/Component.h"

class InitalUI;
class MainUI;
class RestaurantUI;
class UpgradeUI;

/// Holds the roots of the interface. The first lasts the whole run; each of the others enters itself when its scene is
/// loaded, and reads as empty once that has gone.
class UIManager final : public Component {
public:
    static inline Ref<UIManager> instance;

    Ref<InitalUI> initialUI;
    Ref<MainUI> mainUI;
    Ref<RestaurantUI> restaurantUI;
    Ref<UpgradeUI> upgradeUI;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
};
