#pragma once

#include <vector>

#include "levels/data/TutorialOccasions.h"

/// The shift that is about to start.
struct StartingShift {
    int region;
    int levelIndex;
    int shiftsWon;
    LevelTarget target;
};

/// The row of the table whose lesson this shift opens with, given the lessons that the player has had; none when no
/// lesson is due.
const TutorialOccasion* DueKitchenTutorial(const StartingShift& shift, const std::vector<TutorialOccasion>& occasions =
                                                                           TutorialOccasions::Shipped().occasions);
