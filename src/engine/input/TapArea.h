#pragma once

#include <optional>

#include "engine/draw/Visual.h"

/// Takes presses for its object, and shields whatever lies beneath it. Pictures by themselves take none.
class TapArea : public Visual {
public:
    /// In local units. Without one the area is the object's rectangle.
    std::optional<Vec2> size;
    Vec2 offset{0};
    /// Without one it lies where an image on its object would.
    std::optional<int> sortingOrder;

    Rect WorldRect() const { return Object().LocalToWorld()(*Extent()); }

    void Describe(Fields& fields) override;
    std::optional<Rect> Extent() const override;
    int SortingOrder(int inherited) const override { return sortingOrder.value_or(inherited); }
    bool TakesTaps() const override { return true; }
};
