/*
 * Copies object trees in two passes on the inactive shelf: first the objects and components,
 * paired with their originals, then the fields, with references translated through those pairs.
 * Moving the finished copy under its parent is what may wake it, so its first step sees complete
 * fields.
 */
#include "engine/scene/Templates.h"

#include <stdexcept>

#include "engine/content/FieldTypes.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Stage.h"

namespace {

/// The objects and components, with their flags and placement but without their fields.
SceneObject& CopyTree(const SceneObject& source, SceneObject& parent, Copying& copying) {
    SceneObject& copy = *SceneObject::Create(source.name, &parent);
    copying.Pair(source, copy);
    copy.SetActive(source.IsActiveSelf());
    copy.anchors = source.anchors;
    copy.offset = source.offset;
    copy.sizeDelta = source.sizeDelta;
    copy.pivot = source.pivot;
    copy.SetLocalScale(source.LocalScale());
    copy.SetLocalRotation(source.LocalRotation());
    for (const auto& original : source.Components()) {
        Component& component = copy.AddComponent(original->Type());
        component.SetEnabled(original->IsEnabled());
        copying.Pair(*original, component);
    }
    for (int i = 0; i < source.ChildCount(); ++i) CopyTree(source.Child(i), copy, copying);
    return copy;
}

/// A whole copy that has run no step yet.
SceneObject& CopyOnShelf(const SceneObject* source) {
    if (!source) throw std::logic_error("no template to copy");
    Copying copying;
    SceneObject& copy = CopyTree(*source, Stage::Current().Shelf(), copying);
    // Begins only when the whole tree is paired, as a field may refer to an object that comes
    // later in it.
    source->ForEachComponent([&](Component& original) {
        auto* component = static_cast<Component*>(copying.CounterpartOf(&original));
        FieldCodec::CopyRecord(component, &original, FieldCodec::DescribeRecord<Component>, copying);
    });
    return copy;
}

}  // namespace

Ref<SceneObject> Instantiate(const SceneObject* source, SceneObject* parent) {
    Ref<SceneObject> copy = &CopyOnShelf(source);
    copy->SetParent(parent, false);
    return copy;
}

SceneObject& ObjectOf(const Component* component) {
    if (!component) throw std::logic_error("no template to copy");
    return component->Object();
}

Ref<SceneObject> Pool::Spawn(SceneObject* source, SceneObject* parent, Vec2 localPosition) {
    Pools& pools = Pools::Current();
    Ref<SceneObject> copy = pools.TakeResting(source);
    if (!copy) {
        copy = &CopyOnShelf(source);
        // Off before it leaves the shelf, like a recycled copy, so that no step runs until parent
        // and position are set.
        copy->SetActive(false);
        pools.Admit(*source, *copy);
    }
    copy->SetParent(parent, false);
    copy->SetLocalPosition(localPosition);
    copy->SetActive(true);
    return copy;
}

void Pool::Recycle(SceneObject& copy) {
    copy.SetActive(false);
    if (!Pools::Current().PutToRest(copy)) return copy.Destroy();
    // Read before detaching, which keeps the local placement: at local (1, 0) under an unscaled,
    // unrotated parent at (5, 0), the copy would jump from (6, 0) to (1, 0).
    const Vec2 position = copy.Position();
    copy.SetParent(nullptr, false);
    copy.SetPosition(position);
}
