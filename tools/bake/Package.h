#pragma once

#include <string>
#include <vector>

#include "bake/core/Cache.h"
#include "bake/core/ResourceTree.h"

namespace bake {

/// A downloaded restaurant: a folder with a package.json. Its documents and the atlases it names are left out of the
/// shipped resources.
struct Package {
    std::string id;
    fs::path manifest;
    std::vector<std::string> atlases;
    ResourceTree resources;

    bool HoldsSource(const fs::path& file) const;
    bool HoldsAtlas(const std::string& name) const;

    /// The same resources always give the same bytes, since a package's hash is its version.
    std::string Zip(Cache& cache) const;
};

/// The packages under a folder of restaurants, with no resources yet.
std::vector<Package> FindPackages(const fs::path& restaurantsFolder);

}  // namespace bake
