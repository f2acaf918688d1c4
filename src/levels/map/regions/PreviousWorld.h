#pragma once

#include "levels/map/buttons/MapButton.h"

/// The signpost back to the region before this one.
class PreviousWorld final : public MapButton {
public:
    int previosRegionIndex = 0;

    void OnWorldButtonClcik() const;
    void Describe(Fields& fields) override;

protected:
    void OnTap() override { OnWorldButtonClcik(); }
};
