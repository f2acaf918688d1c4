/*
 * Places a sprite around its pivot and passes it to the painter. Flipping takes two steps that
 * belong together: `Extent` mirrors the pivot and `Draw` the texture.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/draw/Painter.h"

REGISTER_COMPONENTS(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(sprite, sortingOrder, flipX, material);
}

std::optional<Rect> SpriteRenderer::Extent() const {
    if (!sprite) return std::nullopt;
    const Vec2 size = sprite->size / PIXELS_PER_UNIT;
    const Vec2 pivot(flipX ? 1 - sprite->pivot.x : sprite->pivot.x, sprite->pivot.y);
    // A width of 2 units with the pivot at 0.25 spans -0.5 to 1.5, or -1.5 to 0.5 when flipped.
    return Rect{-pivot * size, (1.f - pivot) * size};
}

void SpriteRenderer::Draw(Painter& painter) {
    Rect uv = sprite->uv;
    if (flipX) std::swap(uv.min.x, uv.max.x);
    painter.DrawPicture(*Extent(), uv, {sprite->texture.get(), color}, material);
}
