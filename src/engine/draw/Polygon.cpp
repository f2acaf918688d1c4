/*
 * Builds convex outlines and cuts them against each other. Cutting takes the window's edges one by
 * one and keeps what lies on their left, so both building and transforming must leave the corners
 * anticlockwise.
 */
#include "engine/draw/Polygon.h"

#include <algorithm>

namespace {

// Four quadrants of nine corners make 36, which leaves 28 of the 64 places for corners that
// cutting adds.
constexpr int STEPS_PER_CORNER = 8;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Polygon Polygon::Quad(const Rect& rect, const Rect& uv) {
    Polygon quad;
    quad.Add({rect.min, {uv.min.x, uv.max.y}, 1});
    quad.Add({{rect.max.x, rect.min.y}, uv.max, 1});
    quad.Add({rect.max, {uv.max.x, uv.min.y}, 1});
    quad.Add({{rect.min.x, rect.max.y}, uv.min, 1});
    return quad;
}

Polygon Polygon::RoundedRect(const Rect& rect, Vec2 radius) {
    // The centres of the four corner arcs. For an ellipse they fall together, and each arc ends
    // where the next begins.
    const Rect centres{rect.min + radius, rect.max - radius};
    const Vec2 quadrants[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    Polygon outline;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (int step = 0; step <= STEPS_PER_CORNER; ++step) {
            const float degrees = 90 * (static_cast<float>(quadrant) + static_cast<float>(step) / STEPS_PER_CORNER);
            outline.Add({centres.At(quadrants[quadrant]) + UnitVector(degrees) * radius, Vec2(0), 1});
        }
    }
    return outline;
}

Polygon& Polygon::operator=(const Polygon& other) {
    count = other.count;
    // Copies only the corners in use, as the rest were never initialised.
    std::copy_n(other.corners, count, corners);
    return *this;
}

Rect Polygon::Bounds() const {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : Corners()) {
        bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
        bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
    }
    return bounds;
}

void Polygon::Add(const Corner& corner) {
    if (count < CAPACITY) corners[count++] = corner;
}

void Polygon::Transform(const Affine& affine) {
    for (size_t i = 0; i < count; ++i) corners[i].position = affine(corners[i].position);
    // Mirroring turns the corners clockwise, and `KeepLeftOf` would then keep the wrong side of
    // each edge.
    if (affine.Determinant() < 0) std::reverse(corners, corners + count);
}

void Polygon::KeepLeftOf(Vec2 from, Vec2 to) {
    const auto side = [&](const Corner& corner) { return Cross(to - from, corner.position - from); };
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return side(corner) >= 0; })) return;

    Polygon kept;
    for (size_t i = 0; i < count; ++i) {
        const Corner& a = corners[i];
        const Corner& b = corners[(i + 1) % count];
        if (side(a) >= 0) kept.Add(a);
        // Only an edge with its ends strictly on opposite sides gets a new corner; one that ends
        // on the line has that corner already.
        if (side(a) * side(b) >= 0) continue;
        // The share of the way from `a` to the line: sides of 3 and -1 give 0.75.
        const float t = side(a) / (side(a) - side(b));
        kept.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.alpha, b.alpha, t)});
    }
    *this = kept;
}

void Polygon::KeepInside(const Polygon& window) {
    if (window.IsEmpty()) count = 0;
    window.ForEachEdge([this](Vec2 from, Vec2 to) { KeepLeftOf(from, to); });
}
