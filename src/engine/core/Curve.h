#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"

/// A smooth function through keys, level before the first and after the last. Without keys it runs from (0, 0) to (1,
/// 1).
class Curve {
public:
    struct Key {
        float time;
        float value;
        /// Left out, they are chosen so that the curve never overshoots its keys.
        std::optional<float> slopeIn;
        std::optional<float> slopeOut;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;
    /// The value of the last key at or before `time`.
    float Step(float time) const;
    float EndTime() const { return keys ? keys->back().time : 1; }

private:
    std::shared_ptr<const std::vector<Key>> keys;
};

/// A colour for every position from 0 to 1. Without stops it is white.
class Gradient {
public:
    struct Stop {
        float position;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Stop> stops) : stops(std::move(stops)) {}

    Color Evaluate(float position) const;

private:
    std::vector<Stop> stops;
};
