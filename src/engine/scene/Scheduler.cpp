/*
 * Runs start steps and coroutines, and keeps the per-phase component lists that the header's step
 * passes walk. A component leaving a phase becomes a null entry and an ended routine is flagged,
 * because either can happen in the middle of a pass; CloseGaps and FreeEndedRoutines compact the
 * lists later. Work held back by a modal stays queued.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"

namespace {

/// Sixty sixtieths of a second, added up as floats, fall this little short of one.
constexpr float ROUNDING = 1e-4f;

}  // namespace

Scheduler::~Scheduler() {
    for (const auto& run : routines) {
        // Set first, so that a later Stop through a RoutineHandle returns before it touches the
        // owner or the scheduler.
        run->isOver = true;
        run->outermost.destroy();
    }
}

void Scheduler::Report(const Component& component, const std::exception& error) {
    Log::Error("{}: {}: {}", component.Object().Path(), component.ClassName(), error.what());
}

void Scheduler::Enlist(Component& component) {
    if (!component.started) return toStart.push_back(&component);
    for (int phase = 0; phase < Component::PHASE_COUNT; ++phase) {
        if (component.slots[phase] != Component::NOT_LISTED) continue;
        component.slots[phase] = static_cast<int>(steps[phase].components.size());
        steps[phase].components.push_back(&component);
    }
}

void Scheduler::Unlist(Component& component) {
    for (int phase = 0; phase < Component::PHASE_COUNT; ++phase)
        Unlist(component, static_cast<Component::Phase>(phase));
}

void Scheduler::Unlist(Component& component, Component::Phase phase) {
    if (component.slots[phase] < 0) return;
    // Erasing would shift the entries that other components' slots, and a pass under way, refer to
    // by index.
    steps[phase].components[component.slots[phase]] = nullptr;
    steps[phase].hasGaps = true;
    component.slots[phase] = Component::NOT_LISTED;
}

void Scheduler::CloseGaps(Component::Phase phase) {
    if (!std::exchange(steps[phase].hasGaps, false)) return;
    std::vector<Component*>& components = steps[phase].components;
    std::erase(components, nullptr);
    // In [A, null, C], C moves from 2 to 1; with its old slot, Unlist would clear the wrong entry.
    for (size_t slot = 0; slot < components.size(); ++slot) components[slot]->slots[phase] = static_cast<int>(slot);
}

void Scheduler::RunStartSteps() {
    // By index: a start step may enable further components, which start in this same pass.
    for (size_t i = 0; i < toStart.size(); ++i) {
        Component* component = toStart[i];
        if (!component || !component->live || component->started || !MayRun(*component)) continue;
        // Set before Enlist, which would otherwise queue the component here again.
        component->started = true;
        Enlist(*component);
        Guarded(*component, [component] { component->Start(); });
    }
    // A live component held back by a modal stays for the next pass.
    std::erase_if(toStart,
                  [](const Ref<Component>& waiting) { return !waiting || !waiting->live || waiting->started; });
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const Routine::Handle coroutine = routine.Release();
    const auto run = std::make_shared<RoutineRun>(RoutineRun{&owner, coroutine, coroutine});
    coroutine.promise().run = run.get();
    routines.push_back(run);
    owner.routines.push_back(run.get());
    // Runs to the first wait before Start returns, so the handle may be given out for a routine
    // that is already over.
    Resume(*run);
    return RoutineHandle(run);
}

// Flags the run without destroying its frame, since a routine may stop itself while it is
// executing.
void Scheduler::Stop(RoutineRun& run) {
    if (std::exchange(run.isOver, true)) return;
    std::erase(run.owner->routines, &run);
    Current().hasEndedRoutines = true;
}

void Scheduler::Resume(RoutineRun& run) {
    run.innermost.resume();
    hasEndOfFrameWaits |= run.wait.kind == Wait::Kind::END_OF_FRAME;
    if (!run.outermost.done()) return;

    Stop(run);
    const std::exception_ptr failure = Routine::Handle::from_address(run.outermost.address()).promise().failure;
    if (failure) Guarded(*run.owner, [&] { std::rethrow_exception(failure); });
}

// Counts the time down as it tests, so a second call in one frame would shorten the wait.
bool Scheduler::IsDue(RoutineRun& run) {
    Wait& wait = run.wait;
    switch (wait.kind) {
        case Wait::Kind::FRAME: return true;
        case Wait::Kind::GAME_SECONDS: return (wait.seconds -= Time::Delta()) <= ROUNDING;
        case Wait::Kind::REAL_SECONDS: return (wait.seconds -= Time::RealDelta()) <= ROUNDING;
        // The condition may itself stop the routine, hence the flag is read after it.
        case Wait::Kind::CONDITION: return wait.isMet(wait.condition) && !run.isOver;
        case Wait::Kind::END_OF_FRAME: return false;
    }
    return false;
}

void Scheduler::RunRoutines() {
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineRun& run = *routines[i];
        if (run.isOver || run.waitingSinceFrame == Time::Frame() || !MayRun(*run.owner)) continue;
        try {
            if (IsDue(run)) Resume(run);
        } catch (const std::exception& error) {
            Report(*run.owner, error);
            Stop(run);
        }
    }
}

void Scheduler::RunEndOfFrameWaits() {
    // Cleared first, so that a routine which waits for the end of the frame again can set it for
    // the next call.
    const size_t count = std::exchange(hasEndOfFrameWaits, false) ? routines.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        RoutineRun& run = *routines[i];
        if (run.isOver || run.wait.kind != Wait::Kind::END_OF_FRAME) continue;
        if (MayRun(*run.owner)) {
            Resume(run);
        } else {
            // Otherwise the next call could skip the list, and the held-back routine with it.
            hasEndOfFrameWaits = true;
        }
    }
    FreeEndedRoutines();
}

void Scheduler::FreeEndedRoutines() {
    if (!std::exchange(hasEndedRoutines, false)) return;
    std::erase_if(routines, [](const std::shared_ptr<RoutineRun>& run) {
        if (!run->isOver) return false;
        run->outermost.destroy();
        return true;
    });
}

void RoutineHandle::Stop() const {
    if (run) Scheduler::Stop(*run);
}
