#pragma once

#include "engine/content/EnumNames.h"
#include "engine/draw/Material.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Visual.h"

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL };
ENUM_NAMES(FillMethod, NONE, HORIZONTAL, VERTICAL, RADIAL)

/// Fills its object's rectangle with a sprite, nine-sliced if the sprite has slices, or with plain colour. On an object
/// without a size the sprite has its own.
class Image final : public Graphic {
public:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::NONE;
    float fillAmount = 1;
    /// Fills from the right, from the top, or anticlockwise.
    bool fillReversed = false;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Scales the fixed margins of a nine-slice sprite.
    float sliceScale = 1;
    Ref<Material> material;

    void Describe(Fields& fields) override;
    std::optional<Rect> Extent() const override;
    void Draw(Painter& painter) override;
};
