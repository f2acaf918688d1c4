#pragma once

#include <vector>

#include "engine/draw/Polygon.h"
#include "engine/draw/Visual.h"

/// Covers its object's rectangle with its colour, except for soft-edged holes.
class Dimmer final : public Graphic {
public:
    /// The rectangles of those that are active stay clear.
    std::vector<Ref<SceneObject>> cutOuts;
    float cornerRadius = 60;
    float softness = 24;

    void Describe(Fields& fields) override;
    std::optional<Rect> Extent() const override { return Object().LocalRect(); }
    void Draw(Painter& painter) override;

private:
    struct Hole {
        Polygon clear;
        Polygon faded;
    };

    void FindHoles();
    void DrawRim(Painter& painter, size_t hole) const;
    /// Draws what the holes from `first` on leave of a piece of the rim of hole `rimOf`.
    void DrawOutside(Painter& painter, Polygon piece, size_t first, size_t rimOf) const;

    std::vector<Hole> holes;
};
