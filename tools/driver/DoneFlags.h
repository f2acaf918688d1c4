#pragma once

#include <string>
#include <vector>

struct TutorialOccasion;

/// The stored key that marks a tutorial as done, and the overall level and the shift at which a player earns it.
struct DoneFlag {
    std::string key;
    int level;
    int shift = 1;
};

namespace DoneFlags {

/// Those of the lessons that open shifts come from their table. Needs a launched game.
std::vector<DoneFlag> All();

}  // namespace DoneFlags

/// The table of the lessons that open shifts, as the build made it. It is read without a game, so that tests can be
/// listed by it.
const std::vector<TutorialOccasion>& ShippedOccasions();
/// The level of a row, counted from 1 through all regions. Needs a launched game.
int OverallLevelOf(const TutorialOccasion& occasion);
