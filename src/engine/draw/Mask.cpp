/*
 * Links masks into a chain from the innermost outwards while the tree is visited; a point must
 * pass every one. `Affect` has to run before `Lets`.
 */
#include "engine/draw/Mask.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(Mask);

void Mask::Describe(Fields& fields) { FIELDS(shape); }

void Mask::Affect(Inherited& inherited) {
    outer = std::exchange(inherited.mask, this);
    toWorld = inherited.toWorld;
}

bool Mask::Lets(Vec2 worldPoint) const {
    const Rect rect = Object().LocalRect();
    const Vec2 point = toWorld.Inverse()(worldPoint);
    // Dividing by the size turns the ellipse into a circle of radius 0.5.
    const bool isInside =
        shape == MaskShape::RECTANGLE ? rect.Contains(point) : Length((point - rect.Centre()) / rect.Size()) <= 0.5f;
    return isInside && (!outer || outer->Lets(worldPoint));
}
