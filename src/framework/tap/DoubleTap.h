#pragma once

#include "engine/core/Time.h"

/// Tells a second tap from a first: one that comes within a fifth of a second of it, on the game clock unless
/// another is given.
class DoubleTap {
public:
    explicit DoubleTap(Clock clock = Clock::GAME) : clock(clock) {}

    /// Whether this tap follows a first one closely enough. If not, it is the new first.
    bool Tap() {
        if (Time::Now(clock) - clickTime < WINDOW) return true;
        clickTime = Time::Now(clock);
        return false;
    }

private:
    static constexpr double WINDOW = 0.2;

    Clock clock;
    double clickTime = -WINDOW;
};
