#pragma once

#include <optional>
#include <vector>

#include "framework/motion/CurvePass.h"

/// The scales at which a pass begins and ends, and at which it rests; shared by the component and its profiles.
struct ScaleSizes {
    Vec2 startSize{0};
    Vec2 endSize{0};
    Vec2 onDisableSize{1};

    void DescribeSizes(Fields& fields);
};

struct ScaleAnimationProfiles : PassTiming, ScaleSizes {
    void Describe(Fields& fields);
};

/// Scales its object along a curve that may overshoot, on real time. While a pass makes it grow from nothing, the
/// controls on it answer no taps.
class AnimateScaleWithCurve final : public CurvePass, public ScaleSizes {
public:
    std::vector<std::optional<ScaleAnimationProfiles>> scaleAnimationProfiles;

    /// Takes over a profile's values; an empty entry changes nothing.
    void SetProfile(int profileIndex);

    void Describe(Fields& fields) override;

protected:
    Clock RunsOn() const override { return Clock::REAL; }
    void Show(float factor) override;
    void ShowRest() override;
    void OnPassEnded() override { Hold(false); }

private:
    void Hold(bool held);

    bool isHolding = false;
};
