#pragma once

#include "engine/core/Random.h"

namespace Extentions {

/// Permutes a list in place, drawing from the game's one random stream.
template <class List>
void Shuffle(List& list) {
    Random::Shared().Shuffle(list);
}

}  // namespace Extentions
