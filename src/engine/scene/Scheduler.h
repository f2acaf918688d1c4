#pragma once

#include <array>
#include <exception>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

/// Decides whose turn it is: the steps of the enabled components, and the routines whose wait is over.
class Scheduler {
public:
    static Scheduler& Current();

    ~Scheduler();

    /// Runs an action of a component, and logs an exception from it.
    template <class Action>
    static void Guarded(Component& component, const Action& action) {
        try {
            action();
        } catch (const std::exception& error) {
            Report(component, error);
        }
    }

    void Enlist(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, Component::Phase phase);

    RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineRun& run);

    void RunStartSteps();
    void RunFrameSteps() { Run<&Component::Update>(Component::UPDATE); }
    void RunRoutines();
    void RunAnimationSteps() { Run<&Component::AnimationStep>(Component::ANIMATION); }
    void RunLateSteps() { Run<&Component::LateUpdate>(Component::LATE_UPDATE); }
    void RunEndOfFrameWaits();

    void PushModal(SceneObject& modal) { modals.push_back(&modal); }
    void RemoveModal(SceneObject& modal) { std::erase(modals, &modal); }
    /// The object outside which everything stands still, if there is one.
    SceneObject* Modal() const { return modals.empty() ? nullptr : modals.back(); }

private:
    /// The components that take one kind of step. One that leaves is a gap until the next pass.
    struct StepList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    static void Report(const Component& component, const std::exception& error);
    static bool IsDue(RoutineRun& run);

    template <void (Component::*STEP)()>
    void Run(Component::Phase phase) {
        CloseGaps(phase);
        const std::vector<Component*>& components = steps[phase].components;
        for (size_t i = 0, count = components.size(); i < count; ++i) {
            Component* component = components[i];
            if (component && MayRun(*component)) Guarded(*component, [component] { (component->*STEP)(); });
        }
    }

    bool MayRun(const Component& component) const {
        return modals.empty() || component.Object().IsWithin(*modals.back());
    }
    void CloseGaps(Component::Phase phase);
    void Resume(RoutineRun& run);
    void FreeEndedRoutines();

    std::array<StepList, Component::PHASE_COUNT> steps;
    std::vector<Ref<Component>> toStart;
    std::vector<std::shared_ptr<RoutineRun>> routines;
    std::vector<SceneObject*> modals;
    bool hasEndedRoutines = false;
    bool hasEndOfFrameWaits = false;
};
