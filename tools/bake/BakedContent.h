#pragma once

#include <optional>
#include <vector>

#include "bake/Package.h"
#include "bake/core/Cache.h"
#include "bake/core/ResourceTree.h"

namespace bake {

/// All that a content folder becomes.
struct BakedContent {
    ResourceTree shipped;
    std::vector<Package> packages;
};

/// Content with a `base` is an addition to that folder's: it may import its libraries and needs no fonts of its own.
BakedContent BakeContent(const fs::path& folder, const std::optional<fs::path>& base, Cache& cache);

}  // namespace bake
