#pragma once

#include "engine/core/Time.h"

/// Tells a second tap from a first, on the game clock.
class DoubleTap {
public:
    /// Whether this tap follows a first one closely enough. If not, it is the new first.
    bool Tap() {
        if (Time::Now() - clickTime < WINDOW) return true;
        clickTime = Time::Now();
        return false;
    }

private:
    static constexpr double WINDOW = 0.2;

    double clickTime = -WINDOW;
};
