#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "bake/core/Cache.h"
#include "bake/core/ResourceTree.h"

namespace bake {

/// Evaluates a Jsonnet file to an object of `resource path: document`, and gives each document as "<path>.json".
ResourceTree BakeDocuments(const fs::path& file, const std::vector<fs::path>& libraryFolders, Cache& cache);

/// Gives each "<id>.json" of the folder as "LevelData/<id>.json".
ResourceTree BakeLevels(const fs::path& folder);

/// Fails with the file's name, line and column.
nlohmann::json ReadJson(const fs::path& file);

}  // namespace bake
