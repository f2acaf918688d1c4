/*
 * Walks a scene tree depth first, collects either pictures or tap areas as layers, and sorts them
 * from back to front. `Visit` passes `Inherited` by value, so an object's changes reach its
 * descendants but not its siblings. Both entry points refill the same `layers`, so a span from
 * `Pictures` holds only until the next gathering.
 */
#include "engine/draw/Layering.h"

#include <algorithm>

#include "engine/draw/Mask.h"

std::span<const Layering::Layer> Layering::Pictures(const SceneObject& root, const Rect& view) {
    Gather(root, view, false);
    return layers;
}

Ref<SceneObject> Layering::TargetAt(const SceneObject& root, Vec2 point) {
    Gather(root, {point, point}, true);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Inherited& inherited = layer->inherited;
        // `Add` keeps only visuals with an extent, and `Visit` stops at flat transforms, so both
        // the extent and the inverse exist here.
        const bool isCovered = layer->visual->Extent()->Contains(inherited.toWorld.Inverse()(point));
        if (!isCovered || (inherited.mask && !inherited.mask->Lets(point))) continue;
        // The topmost hit ends the search even when it does not answer, so nothing beneath it gets
        // the tap.
        return inherited.answersTaps ? &layer->visual->Object() : nullptr;
    }
    return nullptr;
}

void Layering::Gather(const SceneObject& root, const Rect& region, bool tapAreas) {
    layers.clear();
    wantedRegion = region;
    wantsTapAreas = tapAreas;
    Inherited inherited;
    if (root.Parent()) inherited.toWorld = root.Parent()->LocalToWorld();
    Visit(root, inherited);
    SortFrom(0);
}

void Layering::Visit(const SceneObject& object, Inherited inherited) {
    inherited.toWorld = inherited.toWorld * object.LocalToParent();
    inherited.group.reset();
    const auto forEachVisual = [&object](const auto& visit) {
        for (const auto& component : object.Components()) {
            if (component->isVisual && component->live) visit(static_cast<Visual&>(*component));
        }
    };

    // All visuals affect the state before any is added, so the order of an object's components
    // does not matter to them.
    forEachVisual([&](Visual& visual) { visual.Affect(inherited); });
    if (inherited.toWorld.IsFlat() || (wantsTapAreas ? !inherited.takesTaps : inherited.alpha <= 0)) return;

    const size_t first = layers.size();
    forEachVisual([&](Visual& visual) { Add(visual, inherited); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Visit(object.Child(i), inherited);
    }
    if (!inherited.group) return;

    SortFrom(first);
    // The group now sorts as one block. Inner orders 5 and -3 in a group of order 2 both become 2,
    // and the new sequence keeps -3 behind 5.
    for (size_t i = first; i < layers.size(); ++i) {
        layers[i].sortingOrder = *inherited.group;
        layers[i].sequence = static_cast<int>(i);
    }
}

void Layering::Add(Visual& visual, const Inherited& inherited) {
    if (visual.TakesTaps() != wantsTapAreas) return;
    const std::optional<Rect> extent = visual.Extent();
    if (!extent || !inherited.toWorld(*extent).Overlaps(wantedRegion)) return;
    layers.push_back(
        {&visual, inherited, visual.SortingOrder(inherited.sortingOrder), static_cast<int>(layers.size())});
}

void Layering::SortFrom(size_t first) {
    std::sort(layers.begin() + static_cast<std::ptrdiff_t>(first), layers.end(), [](const Layer& a, const Layer& b) {
        return std::pair(a.sortingOrder, a.sequence) < std::pair(b.sortingOrder, b.sequence);
    });
}
