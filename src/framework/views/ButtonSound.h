#pragma once

#include "engine/scene/Component.h"

/// Plays the button sound when the button on its object is clicked. It stands before the button, whose action may
/// switch the object off.
class ButtonSound final : public Component {
protected:
    void OnPointerClick() override;
};
