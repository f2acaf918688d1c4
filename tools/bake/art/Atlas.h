#pragma once

#include <string>
#include <vector>

#include "bake/art/Drawing.h"
#include "bake/core/Cache.h"
#include "bake/core/ResourceTree.h"

namespace bake {

/// All sheets of one folder, as "textures/<name>-N.png" and the entries of the sprite index that point into them.
struct Atlas {
    struct Sprite {
        std::string name;
        fs::path source;
        /// Its entry in the index, as JSON text.
        std::string entry;
    };

    std::string name;
    ResourceTree textures;
    std::vector<Sprite> sprites;
};

/// One atlas for each folder of sheets but lib/, which holds only what they include. No two sprites share a name.
std::vector<Atlas> BakeAtlases(const fs::path& artFolder, Cache& cache);

/// The text of "sprites.json".
std::string SpriteIndex(const std::vector<Atlas::Sprite>& sprites);

}  // namespace bake
