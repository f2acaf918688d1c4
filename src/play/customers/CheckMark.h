#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Customer;

/// The tick that takes the place of a served dish's picture, and tells the customer when it has gone.
class CheckMark final : public Component {
public:
    /// The swell.
    Curve curve;
    /// Popping in and out.
    Curve scaleCurve;
    /// How far it swells; one is drawn for each tick.
    std::vector<Vec2> normalScale;
    float startTime = 0.3f;
    float midTime = 0.4f;
    float endTime = 0.2f;

    void DoAnimation(Vec2 atPos, Customer& customer);
    float GetTotalAnimationTime() const { return startTime + midTime + endTime + PAUSE; }

    void Describe(Fields& fields) override;

private:
    static constexpr float PAUSE = 0.1f;

    Routine PerformAnimation(float animationTime);
    Routine ScaleAnimation(float from, float to, float time);

    Ref<Customer> currentCustomer;
};
