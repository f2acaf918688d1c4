#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// How a pass runs; shared by the components and their profiles.
struct PassTiming {
    /// Passes a second.
    float speed = 1;
    Curve animationCurve;
    bool useLoop = false;
    /// Otherwise a finished pass freezes the component for good, at its last value.
    bool disableScriptAfterAnimation = true;

    void DescribeTiming(Fields& fields);
};

/// Moves something along a curve while enabled, and puts it at a resting value when disabled. The end value itself
/// is never shown: what must stay there rests there.
class CurvePass : public Component, public PassTiming {
public:
    /// Enables it and shows the start.
    void Animate();
    void Stop() { SetEnabled(false); }

    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void OnDisable() override;

    virtual Clock RunsOn() const { return Clock::GAME; }
    virtual void Show(float factor) = 0;
    virtual void ShowRest() = 0;
    virtual void OnPassEnded() {}

private:
    float progress = 0;
    bool isFrozen = false;
};
