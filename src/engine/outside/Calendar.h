#pragma once

#include <chrono>

using LocalTime = std::chrono::local_seconds;

/// The date and time on the player's wall.
class Calendar {
public:
    virtual ~Calendar() = default;

    virtual LocalTime Now() const = 0;
};
