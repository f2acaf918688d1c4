#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Fills the image on its object once each time it is enabled, on real time.
class FillImageAnimation final : public Component {
public:
    /// The fill before the run and after it.
    Vec2 fillBounds{0, 1};
    /// Runs a second.
    float speed = 1;
    Curve fillCurve;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float progress = 0;
    bool isRunning = false;
};
