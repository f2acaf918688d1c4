#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Owns every scene object, and takes objects and components through their life cycle.
class Stage {
public:
    static Stage& Current();

    Stage();

    /// Holds the scene and the survivors.
    SceneObject& Root() { return *root; }
    /// Holds the templates, and trees that are being built. It is never active, so nothing on it runs a step.
    SceneObject& Shelf() { return *shelf; }
    bool IsHolder(const SceneObject* object) const { return object == root.get() || object == shelf.get(); }

    SceneObject& Create(std::string name, SceneObject& parent);
    Component& Attach(SceneObject& object, const ComponentType& type);

    /// Runs whatever steps follow from an object's changed flag or parent.
    void Refresh(SceneObject& object);
    /// The same for a component's changed flag.
    void Refresh(Component& component);

    void DestroyLater(SceneObject& object) { doomed.push_back(&object); }
    void DestroyNow(SceneObject& object);
    /// Destroys all that does not survive a scene switch.
    void ClearScene();
    /// Frees the scene and the survivors without running any step.
    void Abandon();
    void RunQuitSteps();
    /// Destroys what was marked for it, and frees the memory of all that is destroyed.
    void EndFrame();

private:
    /// Sets the flags of a tree, and adds its components to `changed`.
    void Spread(SceneObject& object, bool active);
    void Create(Component& component);
    void Destroy(const std::vector<Ref<SceneObject>>& objects);
    void EmptyHandles(SceneObject& object);

    std::unique_ptr<SceneObject> root;
    std::unique_ptr<SceneObject> shelf;
    /// A stack: a step may switch further objects while an earlier switch is still being worked through.
    std::vector<Component*> changed;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
};
