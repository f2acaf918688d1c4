#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

/// Something on the map that answers a tap, but not a drag of the map that begins on it.
class MapButton : public Component {
protected:
    virtual void OnTap() = 0;

    void OnPointerUp() final {
        if (Input::IsTap(TAP_TOLERANCE)) OnTap();
    }

private:
    /// In screen pixels.
    static constexpr float TAP_TOLERANCE = 5;
};
