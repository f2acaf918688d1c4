#pragma once

#include "engine/scene/Component.h"

/// A lives widget that no screen uses. All it does is put its timer away after a moment.
class EnergyView final : public Component {
public:
    Ref<SceneObject> energyTimePanel;
    /// In seconds.
    float popDisplayTimeLimit = 1;

    void OnEnergyTimePanel();
    void LoadEnergy() {}
    void OnEnergyAdd() {}
    void EnergySystem_onEnergyChanged() {}
    void Timer_onTimeTick() {}

    void Describe(Fields& fields) override;
};
