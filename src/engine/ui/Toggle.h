#pragma once

#include "engine/input/TapArea.h"
#include "engine/scene/Event.h"

/// A switch that a tap turns on and off, showing its `graphic` while it is on.
class Toggle final : public TapArea {
public:
    bool isOn = false;
    Ref<SceneObject> graphic;
    bool interactable = true;
    /// At every change, whether a tap or code made it.
    Event onValueChanged;

    void SetIsOn(bool on);
    /// Raises nothing.
    void SetIsOnWithoutNotify(bool on);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { SetIsOnWithoutNotify(isOn); }
    void OnPointerClick() override;
};
