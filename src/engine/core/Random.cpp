/*
 * Draws every kind of random value from one 64-bit state, so the same seed and order of calls
 * repeat the same results.
 */
#include "engine/core/Random.h"

#include <cmath>

// SplitMix64. The standard library's distributions differ from one implementation to the next.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Subtracted in 64 bits, as the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    return LerpUnclamped(low, high, static_cast<float>(Next() & STEPS) / STEPS);
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = UnitVector(Range(0.f, 360.f));
    // The root evens out the density: a draw of 0.25 gives radius 0.5, which encloses a quarter of
    // the area.
    return direction * std::sqrt(Range(0.f, 1.f));
}
