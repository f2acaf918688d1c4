#pragma once

#ifndef GLM_FORCE_CTOR_INIT  // as the build defines it for every file
#define GLM_FORCE_CTOR_INIT
#endif
#include <glm/vec2.hpp>

using Vec2 = glm::vec2;

constexpr float PI = 3.14159265f;
/// Reference pixels to one world unit.
constexpr float PIXELS_PER_UNIT = 100;

/// Not a number counts as 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}

/// The share of `duration` that `elapsed` is. A duration of 0 is over at once, unless time stands still.
constexpr float ShareOf(float elapsed, float duration) {
    return duration > 0 ? elapsed / duration : (elapsed > 0 ? 1.f : 0.f);
}

float Length(Vec2 vector);
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
/// The unit vector so many degrees anticlockwise from the x axis.
Vec2 UnitVector(float degrees);

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    /// The point so far across, (0, 0) being `min` and (1, 1) `max`.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Joined(const Rect& other) const;
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

/// A scaling, a rotation and a translation, in one.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 Stretch(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator()(Vec2 point) const { return origin + Stretch(point); }
    /// The upright rectangle around the image of `rect`.
    Rect operator()(const Rect& rect) const;
    Affine operator*(const Affine& inner) const {
        return {Stretch(inner.xAxis), Stretch(inner.yAxis), (*this)(inner.origin)};
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Whether it squashes the plane onto a line or a point, which cannot be undone.
    bool IsFlat() const;
    /// Of a flat one, only the translation is undone.
    Affine Inverse() const;
};
