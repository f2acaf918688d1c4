#pragma once

#include <ctime>

#include "engine/outside/Calendar.h"

/// The machine's clock, in its time zone.
class SystemCalendar final : public Calendar {
public:
    LocalTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
    }
};
