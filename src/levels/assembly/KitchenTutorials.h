#pragma once

#include <optional>

#include "play/shift/ShiftRules.h"

/// The shift that is about to start.
struct StartingShift {
    int region;
    int levelIndex;
    int shiftsWon;
    LevelTarget target;
};

struct KitchenTutorial {
    /// Also its done-flag.
    const char* name;
    /// For a tutorial that shows on several levels: stored once it has been loaded on this one.
    const char* replayKey = nullptr;
};

/// The tutorial that this shift opens with, given those that the player has seen.
std::optional<KitchenTutorial> DueKitchenTutorial(const StartingShift& shift);
