#pragma once

#include "engine/scene/Component.h"

/// Keeps its object switched off unless the game was started with --developer.
class DeveloperOnly final : public Component {
protected:
    void OnEnable() override;
};
