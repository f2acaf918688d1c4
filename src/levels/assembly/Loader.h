#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// One slot of a kitchen. It holds a variant for each upgrade level and keeps the player's.
class Loader final : public Component {
public:
    std::string itemId;
    /// The variants, all switched off in the template.
    std::vector<Ref<SceneObject>> items;
    int upgradeIndex = 0;
    Ref<SceneObject> selectedItem;

    /// The slot's data loader may destroy the whole slot inside this call.
    void Load();

    void Describe(Fields& fields) override;
};
