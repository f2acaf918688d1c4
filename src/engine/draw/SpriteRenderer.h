#pragma once

#include "engine/draw/Material.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Visual.h"

/// Draws a sprite in the world, 100 pixels to a unit, with its pivot on the object's origin.
class SpriteRenderer final : public Graphic {
public:
    Sprite sprite;
    int sortingOrder = 0;
    bool flipX = false;
    Ref<Material> material;

    void Describe(Fields& fields) override;
    std::optional<Rect> Extent() const override;
    int SortingOrder(int) const override { return sortingOrder; }
    void Draw(Painter& painter) override;
};
