/*
 * Creates, switches, destroys and frees objects, running the components' steps as their state
 * changes. Refresh compares the state wanted with the state last applied and does nothing when
 * they agree. Destruction has two stages: Destroy runs the steps, empties the handles and parks
 * the object in `destroyed`, and the memory is freed later by EndFrame or Abandon.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Scheduler.h"

namespace {

/// A component's destructor may destroy further objects, which then join the list.
void FreeAll(std::vector<std::unique_ptr<SceneObject>>& objects) {
    // Taken off the list before it dies, so that the list is in order when the destructor appends
    // to it.
    while (!objects.empty()) {
        const std::unique_ptr<SceneObject> last = std::move(objects.back());
        objects.pop_back();
    }
}

}  // namespace

// The root's flag is set directly, since Refresh counts an object without a parent as inactive.
Stage::Stage() : root(new SceneObject("")), shelf(new SceneObject("")) { root->active = true; }

SceneObject& Stage::Create(std::string name, SceneObject& parent) {
    parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    SceneObject& object = *parent.children.back();
    object.active = parent.active;
    return object;
}

Component& Stage::Attach(SceneObject& object, const ComponentType& type) {
    Component& component = *object.components.emplace_back(type.create());
    component.object = &object;
    component.type = &type;
    Refresh(component);
    return component;
}

void Stage::Refresh(SceneObject& object) {
    const bool active = object.activeSelf && object.parent && object.parent->active;
    if (active == object.active) return;

    // Each call works above the entries of the calls around it. If an outer switch holds entries 0
    // to 2 and one of its steps switches an object with two components, those take 3 and 4, and
    // the list then shrinks back to 3.
    const size_t first = changed.size();
    Spread(object, active);
    const size_t end = changed.size();
    // All are woken before the first is enabled, so OnEnable can count on Awake having run
    // throughout the switched tree.
    for (size_t i = first; i < end; ++i) Create(*changed[i]);
    for (size_t i = first; i < end; ++i) Refresh(*changed[i]);
    changed.resize(first);
}

void Stage::Spread(SceneObject& object, bool active) {
    object.active = active;
    for (const auto& component : object.components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : object.children) {
        if (child->activeSelf) Spread(*child, active);
    }
}

void Stage::Create(Component& component) {
    if (!component.object->active || std::exchange(component.created, true)) return;
    Scheduler::Guarded(component, [&] { component.Awake(); });
}

void Stage::Refresh(Component& component) {
    // Comes before the test of `enabled`: a disabled component on an active object is still woken.
    Create(component);
    const bool live = component.enabled && component.object->active;
    if (live == component.live) return;

    // State and lists change before the step runs, so a step that switches the component back
    // finds them up to date.
    component.live = live;
    ++component.spellSerial;
    if (live) {
        Scheduler::Current().Enlist(component);
        Scheduler::Guarded(component, [&] { component.OnEnable(); });
    } else {
        Scheduler::Current().Unlist(component);
        Scheduler::Guarded(component, [&] { component.OnDisable(); });
    }
}

void Stage::DestroyNow(SceneObject& object) { Destroy({&object}); }

void Stage::ClearScene() {
    // Again if need be: a disable step may have put something new on the stage.
    while (true) {
        std::vector<Ref<SceneObject>> scene = root->Children();
        std::erase_if(scene, [](const Ref<SceneObject>& object) { return object->survives; });
        if (scene.empty()) return;
        Destroy(scene);
    }
}

// Works in whole passes, so that OnDestroy runs before this call empties the handles of the other
// objects. Each pass tests the references anew, because a step may have destroyed an object.
void Stage::Destroy(const std::vector<Ref<SceneObject>>& objects) {
    for (SceneObject* object : objects) {
        if (object) object->SetActive(false);
    }
    for (SceneObject* object : objects) {
        if (!object) continue;
        for (Component* component : object->GetComponentsInChildren<Component>()) {
            // Clearing the flag limits OnDestroy to components that were woken.
            if (!component || !std::exchange(component->created, false)) continue;
            Scheduler::Guarded(*component, [component] { component->OnDestroy(); });
        }
    }
    for (SceneObject* object : objects) {
        if (!object) continue;
        EmptyHandles(*object);
        destroyed.push_back(object->Detach());
    }
}

void Stage::EmptyHandles(SceneObject& object) {
    object.EmptyHandles();
    object.active = false;
    for (const auto& component : object.components) {
        component->StopAllRoutines();
        Scheduler::Current().Unlist(*component);
        component->live = false;
        component->EmptyHandles();
    }
    for (const auto& child : object.children) EmptyHandles(*child);
}

// Empties the handles of every tree before the first destructor runs.
void Stage::Abandon() {
    for (const auto& object : root->children) EmptyHandles(*object);
    FreeAll(root->children);
    FreeAll(destroyed);
}

void Stage::RunQuitSteps() {
    for (Component* component : root->GetComponentsInChildren<Component>()) {
        if (component && component->object->active)
            Scheduler::Guarded(*component, [component] { component->OnQuit(); });
    }
}

// Loops because a step run by Destroy may mark more objects.
void Stage::EndFrame() {
    while (!doomed.empty()) Destroy(std::exchange(doomed, {}));
    FreeAll(destroyed);
}
