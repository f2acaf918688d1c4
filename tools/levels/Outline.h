#pragma once

#include <cstdint>
#include <vector>

#include "driver/shifts/Venue.h"
#include "levels/Plan.h"

/// What is settled about a shift before anybody has played it.
struct Outline {
    const Venue* venue;
    const Plan* plan;
    ShiftNumber number;
    ShiftGoal goal = {};
    /// From 0 to 1 within the restaurant.
    float hardness = 0;
    /// Of its orders.
    std::uint64_t seed = 0;

    /// Where this shift stands on one of the plan's climbs.
    float Along(Vec2 climb) const { return Lerp(climb.x, climb.y, hardness); }
    /// Whether the entry is on this shift's menu.
    bool Offers(const MenuEntry& entry) const;
    /// Whether it has just come onto the menu of a restaurant that was open already.
    bool Features(const MenuEntry& entry) const;
};

/// Every shift of the restaurant, in order.
std::vector<Outline> OutlineShifts(const Venue& venue, const Plan& plan);
