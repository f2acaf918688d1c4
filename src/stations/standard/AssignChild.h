#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// An authoring aid: points `field` at the component on the owner's child of that name, if there is such a child.
template <class T>
void AssignChild(const Component& owner, std::string_view name, Ref<T>& field) {
    if (const Ref<SceneObject> child = owner.Object().Find(name)) field = child->GetComponent<T>();
}
