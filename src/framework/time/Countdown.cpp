#include "framework/time/Countdown.h"

#include <fmt/format.h>

#include <utility>

namespace {

Routine Count(float seconds, Countdown::Tick onTick, std::function<void()> onEnd) {
    // Ticks are timed from the start, so that a long count does not fall behind by a part of a frame a second.
    double nextTick = Time::Now();
    for (double left = seconds; left > 0; left -= 1) {
        onTick(static_cast<float>(left));
        nextTick += 1;
        co_await Until([&] { return Time::Now() >= nextTick; });
    }
    if (onEnd) onEnd();
}

}  // namespace

std::string Countdown::Text(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

void Countdown::Start(Component& owner, float seconds, Tick onTick, std::function<void()> onEnd) {
    Stop();
    const RoutineHandle started = owner.StartRoutine(Count(seconds, std::move(onTick), std::move(onEnd)));
    // One that has ended already may have started the next.
    if (started.IsRunning()) routine = started;
}

void Countdown::Stop() { routine.Stop(); }
