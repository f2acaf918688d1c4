#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The last shift's outcome, carried from the level popup through the restaurant and back to the map.
class GameResultData final : public DataAsset {
public:
    bool isWon = false;
    int regionIndex = 0;
    int levelIndex = 0;
    /// The shifts won on that level before this one.
    int subLevelIndex = 0;
    /// Whether the map has flown this result's key.
    bool isKeyAnimationDone = false;

    /// The stored setting that counts this shift's attempts.
    std::string AttemptsKey() const;
};
