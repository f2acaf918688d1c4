/*
 * Plays the tick over a served dish: it pops in, swells, pauses and shrinks away. Only then does
 * it call the customer back, which recycles the mark and may end the visit.
 */
#include "play/customers/CheckMark.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "play/customers/Customer.h"

REGISTER_COMPONENTS(CheckMark);

void CheckMark::Describe(Fields& fields) {
    FIELDS(curve, scaleCurve, startTime, midTime, endTime);
    REQUIRED_FIELDS(normalScale);
}

void CheckMark::DoAnimation(Vec2 atPos, Customer& customer) {
    Object().SetPosition(atPos);
    currentCustomer = &customer;
    StartRoutine(PerformAnimation(midTime));
}

Routine CheckMark::PerformAnimation(float animationTime) {
    // Drawn once, so the swell keeps its proportions throughout. A pick of 0.5 gives 0.6, a peak
    // scale of 1.6 where the curve is 1.
    const Vec2 swell = Random::Shared().Pick(normalScale) * 1.2f;
    co_await ScaleAnimation(0, 1, startTime);
    co_await Progress(animationTime, [&](float t) { Object().SetLocalScale(Vec2(1) + swell * curve.Evaluate(t)); });
    co_await Seconds(PAUSE);
    co_await ScaleAnimation(1, 0, endTime);
    currentCustomer->OnCheckAnimationComplete(*this);
}

Routine CheckMark::ScaleAnimation(float from, float to, float time) {
    co_await Progress(time, [&](float t) { Object().SetLocalScale(Lerp(from, to, scaleCurve.Evaluate(t))); });
}
