#pragma once

#include "levels/map/popups/MapPopup.h"

/// Asks for a rating. After either answer the map never asks again.
class RateUsPopup final : public MapPopup {
public:
    void OnFiveStarClick();
    void OnOneToFourClick() { Answer(); }

    void Describe(Fields& fields) override;

private:
    /// Whether the question was still open.
    bool Answer();
};
