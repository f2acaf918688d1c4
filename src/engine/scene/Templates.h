#pragma once

#include <concepts>

#include "engine/scene/Component.h"

/// Copies an object with all below it, at the same local placement under `parent`. References inside it are re-pointed
/// into the copy; an active copy is created and enabled inside this call.
Ref<SceneObject> Instantiate(const SceneObject* source, SceneObject* parent = nullptr);

/// The object that holds a component; throws when there is no component.
SceneObject& ObjectOf(const Component* component);

/// Copies a component's whole object, and answers with the copy's component of that class.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& source, SceneObject* parent = nullptr) {
    return Instantiate(&ObjectOf(source.Get()), parent)->template GetComponent<T>();
}

/// Copies of templates that are used again instead of being destroyed. Pools end with their scene.
namespace Pool {

/// A recycled copy of the template, or else a new one, switched on at `localPosition` under `parent`.
Ref<SceneObject> Spawn(SceneObject* source, SceneObject* parent = nullptr, Vec2 localPosition = Vec2(0));

template <std::derived_from<Component> T>
Ref<T> Spawn(const Ref<T>& source, SceneObject* parent = nullptr, Vec2 localPosition = Vec2(0)) {
    return Spawn(&ObjectOf(source.Get()), parent, localPosition)->template GetComponent<T>();
}

/// Switches a copy off and detaches it. It keeps its world position, local scale, fields and handles. An object that
/// came from no pool is destroyed.
void Recycle(SceneObject& copy);

}  // namespace Pool
