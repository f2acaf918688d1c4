/*
 * Evaluates curves and gradients by binary search for the two neighbours around a position. The
 * constructor settles both slopes of every key once, so `Evaluate` reads them without checking.
 * Keys and stops have to arrive in ascending order, as nothing here sorts them.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

/// Level at a turning point, and otherwise the harmonic mean of its two sides, which cannot overshoot.
float NaturalSlope(const std::vector<Curve::Key>& keys, size_t at) {
    if (keys.size() < 2) return 0;
    if (at == 0) return SlopeBetween(keys[0], keys[1]);
    const float before = SlopeBetween(keys[at - 1], keys[at]);
    if (at + 1 == keys.size()) return before;
    const float after = SlopeBetween(keys[at], keys[at + 1]);
    // Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5. Equal signs also keep the sum from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> given) {
    if (given.empty()) return;
    for (size_t at = 0; at < given.size(); ++at) {
        Key& key = given[at];
        key.slopeIn = key.slopeIn.value_or(NaturalSlope(given, at));
        key.slopeOut = key.slopeOut.value_or(*key.slopeIn);
    }
    keys = std::make_shared<const std::vector<Key>>(std::move(given));
}

float Curve::Evaluate(float time) const {
    if (!keys) return Clamp01(time);
    // Negated so that a time that is not a number takes the first value too.
    if (!(time > keys->front().time)) return keys->front().value;
    const auto to = std::ranges::upper_bound(*keys, time, {}, &Key::time);
    if (to == keys->end()) return keys->back().value;

    const Key& from = *(to - 1);
    // Above 0 even where keys share a time, since `from.time <= time < to->time`.
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float eased = LerpUnclamped(from.value, to->value, t * t * (3 - 2 * t));
    // The added term is 0 at both keys and tilts the ease, level at its ends, to the two slopes.
    return eased + span * t * (1 - t) * (*from.slopeOut * (1 - t) - *to->slopeIn * t);
}

float Curve::Step(float time) const {
    if (!keys) return 0;
    const auto after = std::ranges::upper_bound(*keys, time, {}, &Key::time);
    return after == keys->begin() ? after->value : (after - 1)->value;
}

Color Gradient::Evaluate(float position) const {
    if (stops.empty()) return {};
    position = Clamp01(position);
    const auto to = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (to == stops.begin()) return to->color;
    const Stop& from = *(to - 1);
    if (to == stops.end()) return from.color;
    return Lerp(from.color, to->color, (position - from.position) / (to->position - from.position));
}
