#pragma once

#include <span>
#include <vector>

#include "engine/draw/Visual.h"

/// Puts the visuals of a tree into the one sorting order that drawing and tapping share.
class Layering {
public:
    struct Layer {
        Visual* visual;
        Inherited inherited;
        int sortingOrder;
        int sequence;
    };

    /// The pictures that reach into `view`, from back to front.
    std::span<const Layer> Pictures(const SceneObject& root, const Rect& view);
    /// The topmost tap area at a point of the world; none when that one holds its taps.
    Ref<SceneObject> TargetAt(const SceneObject& root, Vec2 point);

private:
    void Gather(const SceneObject& root, const Rect& region, bool tapAreas);
    void Visit(const SceneObject& object, Inherited inherited);
    void Add(Visual& visual, const Inherited& inherited);
    void SortFrom(size_t first);

    std::vector<Layer> layers;
    Rect wantedRegion;
    bool wantsTapAreas = false;
};
