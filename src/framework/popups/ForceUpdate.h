#pragma once

#include "engine/scene/Component.h"

/// The screen that stands in for Play when this version of the game is too old.
class ForceUpdate final : public Component {
public:
    /// Opens the game's store page, if one is configured.
    void OnUpdateButton();

    void Describe(Fields& fields) override;
};
