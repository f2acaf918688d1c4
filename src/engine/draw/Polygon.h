#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

/// A convex piece of a picture, with its corners anticlockwise. It lives on the stack, so that drawing allocates
/// nothing.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        float alpha;
    };

    /// `uv` is the texture's rectangle from its top left, so it runs against y.
    static Polygon Quad(const Rect& rect, const Rect& uv = {});
    static Polygon RoundedRect(const Rect& rect, Vec2 radius);
    static Polygon Ellipse(const Rect& rect) { return RoundedRect(rect, rect.Size() / 2.f); }

    Polygon() {}
    Polygon(const Polygon& other) { *this = other; }
    Polygon& operator=(const Polygon& other);

    std::span<const Corner> Corners() const { return {corners, count}; }
    bool IsEmpty() const { return count < 3; }
    Rect Bounds() const;
    void Add(const Corner& corner);
    void Transform(const Affine& affine);
    /// Keeps what lies to the left of the line from `from` through `to`.
    void KeepLeftOf(Vec2 from, Vec2 to);
    void KeepInside(const Polygon& window);

    /// Passes over edges too short to have a direction.
    template <class Visit>
    void ForEachEdge(const Visit& visit) const {
        for (size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i].position;
            const Vec2 to = corners[(i + 1) % count].position;
            if (Distance(from, to) > SHORTEST_EDGE) visit(from, to);
        }
    }

private:
    static constexpr size_t CAPACITY = 64;
    static constexpr float SHORTEST_EDGE = 1e-3f;

    // A union, so that the unused corners are never initialised.
    union {
        Corner corners[CAPACITY];
    };
    size_t count = 0;
};
