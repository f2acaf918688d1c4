/*
 * Works out the rectangle a picture covers and draws it as up to nine cells, whole or cut to a
 * fill amount. `Draw` takes the rectangle from `Extent`, and `ForEachSlice` hands it each cell
 * with its part of the texture. Whole cells go straight to the painter. For a partial fill
 * `DrawFilled` cuts each cell against the full rectangle, so that the fill runs on across the
 * slices.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/draw/Painter.h"

REGISTER_COMPONENTS(Image);

namespace {

/// The four edges of three slices along one axis: on the screen, and in the texture.
struct Edges {
    std::array<float, 4> place;
    std::array<float, 4> uv;
};

/// The margins shrink together when there is no room for both.
Edges SliceAxis(Vec2 span, Vec2 uvSpan, Vec2 margins, float spriteSize, float scale) {
    // Margins of 30 and 30 at scale 1 in a span of 40 shrink by 40 / 60 to 20 each, which leaves
    // the middle empty.
    const Vec2 shown = margins * std::min(scale, ShareOf(span.y - span.x, margins.x + margins.y));
    // Texture margins ignore the scale, since the same texels are shown at another size. The span
    // may run backwards, as it does for y, and the margins then turn negative with it.
    const Vec2 uvMargins = margins * ((uvSpan.y - uvSpan.x) / spriteSize);
    return {{span.x, span.x + shown.x, span.y - shown.y, span.y},
            {uvSpan.x, uvSpan.x + uvMargins.x, uvSpan.y - uvMargins.y, uvSpan.y}};
}

template <class Visit>
void ForEachSlice(const SpriteData& sprite, const Rect& rect, float scale, const Visit& visit) {
    const Slice& slice = sprite.slice;
    const Rect& uv = sprite.uv;
    const Edges x =
        SliceAxis({rect.min.x, rect.max.x}, {uv.min.x, uv.max.x}, {slice.left, slice.right}, sprite.size.x, scale);
    // The texture's y runs against the screen's, so the bottom edge is paired with `uv.max.y`.
    const Edges y =
        SliceAxis({rect.min.y, rect.max.y}, {uv.max.y, uv.min.y}, {slice.bottom, slice.top}, sprite.size.y, scale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}};
            // Margins of zero leave empty cells, so a sprite without slices comes out as the
            // middle cell alone.
            if (cell.max.x <= cell.min.x || cell.max.y <= cell.min.y) continue;
            visit(cell, Rect{{x.uv[column], y.uv[row + 1]}, {x.uv[column + 1], y.uv[row]}});
        }
    }
}

/// Draws the part of a piece between two angles, clockwise from the top and at most half a turn apart.
void DrawSector(Painter& painter, Polygon piece, Vec2 centre, float from, float to, const Brush& brush) {
    if (to <= from) return;
    // Two cuts along lines through the centre, with the angles turned into ones from the right.
    // From 0 to 90, the first keeps what is right of the centre and the second what is above it:
    // the top right quarter.
    piece.KeepLeftOf(centre, centre - UnitVector(90 - from));
    piece.KeepLeftOf(centre, centre + UnitVector(90 - to));
    painter.Draw(piece, brush);
}

void DrawFilled(Painter& painter, Polygon piece, const Rect& rect, const Image& image, const Brush& brush) {
    const float amount = Clamp01(image.fillAmount);
    // The filled stretch as start and end shares: 0.25 gives 0 to 0.25, or 0.75 to 1 when
    // reversed.
    const Vec2 shown = image.fillReversed ? Vec2(1 - amount, 1) : Vec2(0, amount);
    if (image.fillMethod == FillMethod::RADIAL) {
        // Split at half a turn, the most one sector can span: 0.75 gives 0 to 180 and 180 to 270
        // degrees. A half that the fill does not reach has its end at or before its start and is
        // skipped.
        DrawSector(painter, piece, rect.Centre(), 360 * shown.x, 360 * std::min(shown.y, 0.5f), brush);
        DrawSector(painter, piece, rect.Centre(), 360 * std::max(shown.x, 0.5f), 360 * shown.y, brush);
        return;
    }
    const bool across = image.fillMethod == FillMethod::HORIZONTAL;
    const Rect window{rect.At(across ? Vec2(shown.x, 0) : Vec2(0, shown.x)),
                      rect.At(across ? Vec2(shown.y, 1) : Vec2(1, shown.y))};
    piece.KeepInside(Polygon::Quad(window));
    painter.Draw(piece, brush);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(sprite, fillMethod, fillAmount, fillReversed, preserveAspect, sliceScale, material);
}

std::optional<Rect> Image::Extent() const {
    const Rect rect = Object().LocalRect();
    if (!sprite) return rect;
    const auto aroundPivot = [pivot = Object().pivot](Vec2 size) { return Rect{-pivot * size, (1.f - pivot) * size}; };
    if (rect.Size() == Vec2(0)) return aroundPivot(sprite->size);
    if (!preserveAspect) return rect;
    const Vec2 room = rect.Size() / sprite->size;
    // The smaller ratio fits both ways: a sprite of 50 by 50 in 200 by 100 has ratios 4 and 2 and
    // becomes 100 by 100.
    return aroundPivot(sprite->size * std::min(room.x, room.y));
}

void Image::Draw(Painter& painter) {
    const bool isWhole = fillMethod == FillMethod::NONE || fillAmount >= 1;
    // Written as a negation so that a NaN amount draws nothing either.
    if (!isWhole && !(fillAmount > 0)) return;

    const Rect rect = *Extent();
    const Brush brush{sprite ? sprite->texture.get() : nullptr, color};
    const auto draw = [&](const Rect& cell, const Rect& uv) {
        if (isWhole) return painter.DrawPicture(cell, uv, brush, material);
        DrawFilled(painter, Polygon::Quad(cell, uv), rect, *this, brush);
    };
    if (!sprite) return draw(rect, {});
    ForEachSlice(*sprite, rect, sliceScale, draw);
}
