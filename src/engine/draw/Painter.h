#pragma once

#include <span>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Layering.h"
#include "engine/draw/Polygon.h"

class Material;

/// What a polygon is filled with.
struct Brush {
    const Texture* texture = nullptr;
    Color color;
    bool additive = false;
};

/// Turns the shapes that visuals draw, in their local units, into as few batches of screen triangles as their order
/// allows.
class Painter {
public:
    std::span<const DrawBatch> Paint(std::span<const Layering::Layer> layers);

    void Draw(Polygon polygon, const Brush& brush);
    /// A textured rectangle, changed by a material if there is one.
    void DrawPicture(const Rect& rect, const Rect& uv, Brush brush, const Material* material);
    /// For a shape that is given in the world instead.
    void DrawInWorld(Polygon& polygon, const Brush& brush);

    /// Screen pixels to a reference pixel.
    float ScreenScale() const { return screenScale; }

private:
    void ApplyMasks(Polygon& polygon) const;
    DrawBatch& BatchFor(const Brush& brush, const Rect& bounds);

    // Batches are kept from frame to frame for their memory; only the first `used` count.
    std::vector<DrawBatch> batches;
    size_t used = 0;
    const Inherited* inherited = nullptr;
    Affine worldToScreen;
    float screenScale = 1;
};
