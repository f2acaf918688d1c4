/*
 * Builds the attempts key from both indexes: level 3, sublevel 1 gives "No Loss31".
 */
#include "play/shift/GameResultData.h"

#include <fmt/format.h>

REGISTER_COMPONENTS(GameResultData);

std::string GameResultData::AttemptsKey() const { return fmt::format("No Loss{}{}", levelIndex, subLevelIndex); }
