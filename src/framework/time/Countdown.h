#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// Counts seconds of game time down for a timer on the screen. It ends with its owner's other routines.
class Countdown {
public:
    using Tick = std::function<void(float secondsLeft)>;

    /// Whole hours, then minutes and seconds of two digits each, as "2:05:09".
    static std::string Text(float seconds);

    /// Replaces the count that runs. `onTick` is called at once and after every second while time is left, then
    /// `onEnd`, which may be empty. A count of no time ends inside this call.
    void Start(Component& owner, float seconds, Tick onTick, std::function<void()> onEnd = {});
    void Stop();
    bool IsRunning() const { return routine.IsRunning(); }

private:
    RoutineHandle routine;
};
