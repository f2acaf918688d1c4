/*
 * Carries out a component's switching and timed actions by handing them to the current stage and
 * scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace {

// The arguments come by value because the coroutine is suspended before its first line and must
// keep them in its own frame.
Routine WaitThenAct(float seconds, std::function<void()> action, Clock clock) {
    const Waiting waiting = clock == Clock::GAME ? Seconds(seconds) : RealSeconds(seconds);
    co_await waiting;
    if (action) action();
}

}  // namespace

void Component::SetEnabled(bool on) {
    enabled = on;
    Stage::Current().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // On an inactive object the unstarted coroutine is freed with `routine`, and the empty handle
    // reads as not running, so awaiting it continues at once.
    return object->IsActive() ? Scheduler::Current().Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines() {
    while (!routines.empty()) Scheduler::Stop(*routines.back());
}

RoutineHandle Component::After(float seconds, std::function<void()> action, Clock clock) {
    return StartRoutine(WaitThenAct(seconds, std::move(action), clock));
}

void Component::Unlist(Phase phase) {
    Scheduler::Current().Unlist(*this, phase);
    slots[phase] = HAS_NO_STEP;
}
