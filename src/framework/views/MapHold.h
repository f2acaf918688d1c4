#pragma once

#include "engine/scene/Component.h"

/// Keeps the map from scrolling while its object is switched on. The map moves again when the last hold ends.
class MapHold final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
