#pragma once

#include "engine/scene/Component.h"

/// While this is enabled the game stands still and sees no input: only its own object and those below it run, at full
/// speed whatever the time scale. For advertisements and store dialogs.
class Modal final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
