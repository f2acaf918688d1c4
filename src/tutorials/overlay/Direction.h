#pragma once

#include "engine/core/Math.h"

/// The side of the hot spot on which the arrow stands.
enum class Direction { LEFT, RIGHT, UP, DOWN };

constexpr Vec2 VectorOf(Direction side) {
    if (side == Direction::LEFT) return {-1, 0};
    if (side == Direction::RIGHT) return {1, 0};
    return {0, side == Direction::UP ? 1 : -1};
}
