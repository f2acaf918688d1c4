// A downloaded restaurant brings only art that it shows: a sprite that nothing of its package uses is a leftover, which
// every player would download for nothing.
#include <fmt/format.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"

namespace {

/// The document under which a fault of a package's sprites is told: its index.
constexpr const char* SPRITE_INDEX = "sprites";

void CheckPackageArt(ContentCheck& check) {
    // The shipped art serves code that finds pictures by name, and the packages.
    if (&check.resources == &Resources::Shipped()) return;
    // Every document has been read by now, and each keeps the sprites of its fields, so a sprite that only the
    // resources themselves hold is one that no document names.
    for (const auto& [name, sprite] : check.resources.OwnSprites()) {
        if (sprite.Handles() > 1) continue;
        check.Report(SPRITE_INDEX, fmt::format("\"{}\" is drawn, but nothing in the package shows it", name));
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckPackageArt);
