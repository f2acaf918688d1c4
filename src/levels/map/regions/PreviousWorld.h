#pragma once

#include "engine/scene/Component.h"

/// The signpost back to the region before this one.
class PreviousWorld final : public Component {
public:
    int previosRegionIndex = 0;

    void OnWorldButtonClcik() const;
    void Describe(Fields& fields) override;

protected:
    void OnPointerDown() override { OnWorldButtonClcik(); }
};
