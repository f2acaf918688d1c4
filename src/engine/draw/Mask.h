#pragma once

#include "engine/content/EnumNames.h"
#include "engine/draw/Visual.h"

enum class MaskShape { RECTANGLE, ELLIPSE };
ENUM_NAMES(MaskShape, RECTANGLE, ELLIPSE)

/// Cuts everything on and below its object, pictures and tap areas alike, to the object's rectangle.
class Mask final : public Visual {
public:
    MaskShape shape = MaskShape::RECTANGLE;

    void Describe(Fields& fields) override;
    void Affect(Inherited& inherited) override;

    /// As of the latest layering.
    const Mask* Outer() const { return outer; }
    const Affine& ToWorld() const { return toWorld; }
    bool Lets(Vec2 worldPoint) const;

private:
    const Mask* outer = nullptr;
    Affine toWorld;
};
