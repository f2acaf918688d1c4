#pragma once

#include "bake/BakedContent.h"

namespace bake {

/// Reads every document through the engine and applies the game's rules; each fault names its source file. The shipped
/// resources are checked with the packages read but not in reach, and each package with only them.
/// With a `base`, that is what is shipped, and `content` is checked as an addition to it.
void Check(const BakedContent& content, const ResourceTree* base, Cache& cache);

}  // namespace bake
