#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Mask;
class Painter;

/// What an object hands down to everything on it and below it.
struct Inherited {
    Affine toWorld;
    int sortingOrder = 0;
    float alpha = 1;
    bool takesTaps = true;
    /// When not, tap areas still shield what lies beneath them, but a press on them reaches nothing.
    bool answersTaps = true;
    /// Set when this very object's tree is sorted as one, at this order.
    std::optional<int> group;
    /// The innermost mask.
    const Mask* mask = nullptr;
};

/// A component that has a place in the sorting order, or shapes that of the objects below it.
class Visual : public Component {
public:
    Visual() { isVisual = true; }

    virtual void Affect(Inherited&) {}
    /// The local rectangle in which it draws or takes taps; none when it does neither.
    virtual std::optional<Rect> Extent() const { return std::nullopt; }
    virtual int SortingOrder(int inherited) const { return inherited; }
    virtual void Draw(Painter&) {}
    virtual bool TakesTaps() const { return false; }
};

/// A visual with a tint.
class Graphic : public Visual {
public:
    Color color;

    void Describe(Fields& fields) override;
};

/// The world rectangle around what the graphics on and below the object draw, particles aside; none when they draw
/// nothing.
std::optional<Rect> DrawnBounds(const SceneObject& object);

/// Sorts everything on and below its object as one, at this order; their own orders count only among themselves.
class SortingGroup final : public Visual {
public:
    int sortingOrder = 0;

    void Describe(Fields& fields) override;
    void Affect(Inherited& inherited) override;
};
