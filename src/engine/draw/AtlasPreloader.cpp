/*
 * Adds the pages of the named atlases to the picture's preloaded set on waking, while validation
 * rejects a name without pages.
 */
#include "engine/draw/AtlasPreloader.h"

#include "engine/EngineParts.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(AtlasPreloader);

void AtlasPreloader::Describe(Fields& fields) { REQUIRED_FIELDS(atlases); }

void AtlasPreloader::Awake() {
    for (const std::string& atlas : atlases) {
        // A page that is already in the set is not added twice.
        Engine::Parts::Current().picture.preloaded.merge(Resources::Shipped().PagesOf(atlas));
    }
}

void AtlasPreloader::Validate() {
    for (const std::string& atlas : atlases) {
        if (Resources::Shipped().PagesOf(atlas).empty()) throw ContentError("no atlas \"" + atlas + "\"");
    }
}
