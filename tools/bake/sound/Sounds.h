#pragma once

#include "bake/core/Cache.h"
#include "bake/core/ResourceTree.h"

namespace bake {

/// Gives each tune (.abc) and effect (.sox) of the folder as "sounds/<name>.ogg", made by the folder's own `render`
/// script. What they share lies in its lib/.
ResourceTree BakeSounds(const fs::path& folder, Cache& cache);

}  // namespace bake
