#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Lets the start scene's managers and lasting interface survive every scene switch.
class DontDestroyHandler final : public Component {
public:
    std::vector<Ref<SceneObject>> notToDestroyObjects;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
};
