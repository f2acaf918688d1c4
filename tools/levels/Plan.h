#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "driver/shifts/ShiftSheet.h"
#include "engine/core/Math.h"

/// A restaurant's `shifts.json`, from which its shifts are drafted. Each pair runs from its gentlest shift to its
/// hardest.
struct Plan {
    int seed = 1;
    /// How busy the orders keep the player. A shift is slowed down if the kitchen cannot keep up.
    Vec2 tapsPerSecond{0};
    Vec2 dishesPerOrder{0};
    Vec2 seconds{0};
    /// The target, as a share of the test players' worst score.
    Vec2 targetShare{0};
    /// Up to this hardness, from 0 to 1, a shift is also made to suit the novice.
    float noviceUpTo = 0;
    /// The first level of the region with that target, limit or rule, by its name in a level file.
    std::map<std::string, int> firstLevelWith;
    /// Goals that are not left to chance, by "level-shift". A tutorial's shift needs no entry.
    std::map<std::string, ShiftGoal> goals;

    /// Throws, naming the file, when it is missing or malformed.
    static Plan Read(const std::filesystem::path& file);

    void Describe(Fields& fields);
};
