#pragma once

#include "engine/scene/Component.h"

class Loader;

/// Props that dress the place of a kitchen slot until the slot opens.
class StandIn final : public Component {
public:
    Ref<Loader> slot;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
};
