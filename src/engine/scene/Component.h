#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Signal.h"

class Fields;
class Visual;

/// A piece of behaviour on a scene object. The engine calls the virtual steps; docs/engine.md says when.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object; }
    const ComponentType& Type() const { return *type; }
    const std::string& ClassName() const { return type->name; }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Its own flag, whatever its object is.
    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return live; }
    void SetEnabled(bool on);

    /// Runs the routine up to its first wait. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// A routine that waits and then acts.
    RoutineHandle After(float seconds, std::function<void()> action, Clock clock = Clock::GAME);

    /// Lists the fields that content sets and copies carry, and the operations that content can call.
    virtual void Describe(Fields&) {}

protected:
    /// The creation step: once, when its object first becomes active, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first frame step.
    virtual void Start() {}
    virtual void Update() { Unlist(UPDATE); }
    virtual void LateUpdate() { Unlist(LATE_UPDATE); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The player is closing the game; what is stored here is still committed.
    virtual void OnQuit() {}

    /// These reach the enabled components of the object whose `TapArea` was pressed.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    /// A release over the area that was pressed, after `OnPointerUp`.
    virtual void OnPointerClick() {}

    /// The engine's animation step, between the routines and the late steps.
    virtual void AnimationStep() { Unlist(ANIMATION); }
    /// Its document has been read, and all references in it are set. Throw a `ContentError` to refuse it.
    virtual void Validate() {}

    /// Subscribes until this component is next disabled. Called from `OnEnable`.
    template <class... Args>
    void Listen(Signal<Args...>& signal, std::type_identity_t<std::function<void(Args...)>> action) {
        signal.Add(*this, std::move(action));
    }

private:
    friend class DocumentReader;
    friend class EnabledSpell;
    friend class Input;
    friend class Layering;
    friend class Scheduler;
    friend class Stage;
    friend class Visual;

    enum Phase { UPDATE, ANIMATION, LATE_UPDATE, PHASE_COUNT };
    static constexpr int NOT_LISTED = -1;
    static constexpr int HAS_NO_STEP = -2;

    /// A step that is not overridden takes itself off the engine's list for good.
    void Unlist(Phase phase);

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    std::vector<RoutineRun*> routines;
    int slots[PHASE_COUNT] = {NOT_LISTED, NOT_LISTED, NOT_LISTED};
    unsigned spellSerial = 0;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool isVisual = false;
};

/// A table that lives in the resources and runs no steps.
class DataAsset : public Component {};
