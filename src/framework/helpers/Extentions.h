#pragma once

#include <string>

#include "engine/core/Random.h"
#include "framework/helpers/WrenfoldHelper.h"

/// What lists and texts can do beyond their own operations.
namespace CustomExtensions::Extentions {

/// Permutes a list in place, drawing from the game's one random stream.
template <class List>
void Shuffle(List& list) {
    Random::Shared().Shuffle(list);
}

inline void CopyToClipboard(const std::string& text) { WrenfoldHelper::SetClipboard(text); }

}  // namespace CustomExtensions::Extentions

namespace Extentions = CustomExtensions::Extentions;
