/*
 * Measures what an object's graphics cover in the world, and lets a sorting group change the order
 * that is handed down.
 */
#include "engine/draw/Visual.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(SortingGroup);

std::optional<Rect> DrawnBounds(const SceneObject& object) {
    std::optional<Rect> bounds;
    object.ForEachComponent([&](const Component& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(&component);
        // Disabled graphics and particles must not widen the bounds.
        if (!graphic || !graphic->IsActiveAndEnabled() || dynamic_cast<const ParticleEffect*>(graphic)) return;
        const std::optional<Rect> extent = graphic->Extent();
        if (!extent) return;
        const Rect drawn = graphic->Object().LocalToWorld()(*extent);
        bounds = bounds ? bounds->Joined(drawn) : drawn;
    });
    return bounds;
}

void Graphic::Describe(Fields& fields) { FIELDS(color); }

void SortingGroup::Describe(Fields& fields) { FIELDS(sortingOrder); }

void SortingGroup::Affect(Inherited& inherited) {
    inherited.group = sortingOrder;
    // The group's own order now lives in `group`, so orders inside it start again from 0.
    inherited.sortingOrder = 0;
}
