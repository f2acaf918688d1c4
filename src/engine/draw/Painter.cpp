/*
 * Draws the layers in the order given and gathers their triangles into batches. `Paint` points
 * `inherited` at a layer's state and calls its visual, which calls back into the drawing methods.
 * These carry a shape from local units to the world, cut it by the masks and append it to a batch
 * in screen pixels. They read `inherited` and `worldToScreen`, so they need a `Paint` under way.
 */
#include "engine/draw/Painter.h"

#include <cmath>

#include "engine/draw/Camera.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Material.h"

namespace {

/// How many batches a shape may pass on its way down to one with its texture.
constexpr size_t DEEPEST_MERGE = 12;

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

std::span<const DrawBatch> Painter::Paint(std::span<const Layering::Layer> layers) {
    used = 0;
    worldToScreen = Screen::WorldToScreen();
    screenScale = Screen::Scale();
    for (const Layering::Layer& layer : layers) {
        inherited = &layer.inherited;
        layer.visual->Draw(*this);
    }
    // The span points into `batches`, so it holds only until the next `Paint`.
    return {batches.data(), used};
}

void Painter::Draw(Polygon polygon, const Brush& brush) {
    polygon.Transform(inherited->toWorld);
    DrawInWorld(polygon, brush);
}

void Painter::DrawPicture(const Rect& rect, const Rect& uv, Brush brush, const Material* material) {
    if (!material) return Draw(Polygon::Quad(rect, uv), brush);
    brush.additive = material->additive;
    const float fill = material->GetFloat(Material::FILL, 1);
    // The negated test also turns away NaN, which `fill <= 0` would let through.
    if (!(fill > 0)) return;

    // An atlas cannot repeat, so a picture that has slid round is four copies, each cut to the frame.
    const Polygon frame =
        fill < 1 ? Polygon::Ellipse(Rect::Around(rect.Centre(), rect.Size() * fill)) : Polygon::Quad(rect);
    const Vec2 offset = material->mainTextureOffset;
    // Whole turns drop out: an offset of -0.25 becomes 0.75.
    const Vec2 slid = offset - Vec2(std::floor(offset.x), std::floor(offset.y));
    // With `slid.x` at 0.25, the copy at 0 covers the left three quarters of the frame and the
    // copy at 1 the rest.
    for (const Vec2& tile : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 shift = (tile - slid) * rect.Size();
        Polygon piece = Polygon::Quad({rect.min + shift, rect.max + shift}, uv);
        piece.KeepInside(frame);
        Draw(piece, brush);
    }
}

void Painter::DrawInWorld(Polygon& polygon, const Brush& brush) {
    const float alpha = Clamp01(brush.color.a) * inherited->alpha;
    ApplyMasks(polygon);
    if (polygon.IsEmpty() || alpha <= 0) return;

    // This must follow the test for emptiness, as `Bounds` reads the first corner.
    DrawBatch& batch = BatchFor(brush, worldToScreen(polygon.Bounds()));
    const int first = static_cast<int>(batch.vertices.size());
    const std::uint8_t red = Byte(brush.color.r), green = Byte(brush.color.g), blue = Byte(brush.color.b);
    for (const Polygon::Corner& corner : polygon.Corners()) {
        batch.vertices.push_back(
            {worldToScreen(corner.position), {red, green, blue, Byte(alpha * corner.alpha)}, corner.uv});
    }
    // A fan around the first corner, which is right only for convex shapes: four corners from 10
    // give 10, 11, 12 and 10, 12, 13.
    for (int corner = first + 2; corner < static_cast<int>(batch.vertices.size()); ++corner) {
        for (const int index : {first, corner - 1, corner}) batch.indices.push_back(index);
    }
}

void Painter::ApplyMasks(Polygon& polygon) const {
    for (const Mask* mask = inherited->mask; mask; mask = mask->Outer()) {
        const Rect rect = mask->Object().LocalRect();
        // A window shrunk to a point has only edges that `ForEachEdge` skips, so it would cut
        // nothing away instead of everything.
        if (rect.Size().x <= 0 || rect.Size().y <= 0) return polygon.KeepInside({});
        Polygon window = mask->shape == MaskShape::RECTANGLE ? Polygon::Quad(rect) : Polygon::Ellipse(rect);
        window.Transform(mask->ToWorld());
        polygon.KeepInside(window);
    }
}

// Searches from the newest batch back. Joining an older batch draws the shape before all later
// ones, so it may overlap none of those passed on the way.
DrawBatch& Painter::BatchFor(const Brush& brush, const Rect& bounds) {
    for (size_t depth = 1; depth <= std::min(used, DEEPEST_MERGE); ++depth) {
        DrawBatch& batch = batches[used - depth];
        if (batch.texture == brush.texture && batch.additive == brush.additive) {
            batch.bounds = batch.bounds.Joined(bounds);
            return batch;
        }
        if (batch.bounds.Overlaps(bounds)) break;
    }

    if (used == batches.size()) batches.emplace_back();
    DrawBatch& batch = batches[used++];
    batch.texture = brush.texture;
    batch.additive = brush.additive;
    batch.bounds = bounds;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}
