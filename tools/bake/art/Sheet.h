#pragma once

#include <string>
#include <vector>

#include "bake/art/Drawing.h"

namespace bake {

/// The sprites of a sheet: those children of its root that have a `data-box`.
std::vector<Drawing> ReadSheet(const fs::path& file, const std::string& atlas);

}  // namespace bake
