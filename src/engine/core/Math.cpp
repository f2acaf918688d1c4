/*
 * Does the plane geometry that drawing and tapping rest on. `Affine` keeps its two axes already
 * scaled, so applying one takes only products and sums.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = Distance(from, to);
    // The test for 0 keeps a negative `maxDistance` from dividing by a distance of 0.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec2 UnitVector(float degrees) {
    const float radians = degrees * (PI / 180);
    return {std::cos(radians), std::sin(radians)};
}

Rect Rect::Joined(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : UnitVector(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::operator()(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both axes whichever way they point: a square of side 2
    // turned by 45 degrees spreads about 2.83 each way.
    const Vec2 spread(std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                      std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y));
    return Rect::Around((*this)(rect.Centre()), spread);
}

// Negated so that a determinant that is not a number counts as flat.
bool Affine::IsFlat() const { return !(std::abs(Determinant()) > 1e-20f); }

Affine Affine::Inverse() const {
    Affine inverse;
    if (!IsFlat()) {
        inverse.xAxis = Vec2(yAxis.y, -xAxis.y) / Determinant();
        inverse.yAxis = Vec2(-yAxis.x, xAxis.x) / Determinant();
    }
    inverse.origin = -inverse.Stretch(origin);
    return inverse;
}
