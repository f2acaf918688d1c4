// The game brings only art that it shows: a sprite that nothing uses is a leftover, which every player would download
// for nothing.
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"

namespace {

/// The document under which a fault of the sprites is told: their index.
constexpr const char* SPRITE_INDEX = "sprites";

/// Shipped sprites that no document needs to show: the interface kit, a palette that layouts pick from; the pictures
/// that code finds by name; and the map's back signpost, which stands for a region that draws none of its own.
constexpr std::array<std::string_view, 4> SHIPPED_WITHOUT_SHOWING = {"kit/", "Sprites/", "app/icon",
                                                                     "map/signpost-back"};

bool MayGoUnshown(const std::string& name) {
    for (const std::string_view exempt : SHIPPED_WITHOUT_SHOWING) {
        if (exempt.ends_with('/') ? name.starts_with(exempt) : name == exempt) return true;
    }
    return false;
}

void CheckArtIsShown(ContentCheck& check) {
    const bool shipped = &check.resources == &Resources::Shipped();
    // Every document has been read by now, the packages' too when the shipped art is checked, and each keeps the
    // sprites of its fields, so a sprite that only the resources themselves hold is one that no document names.
    for (const auto& [name, sprite] : check.resources.OwnSprites()) {
        if (sprite.Handles() > 1 || (shipped && MayGoUnshown(name))) continue;
        check.Report(SPRITE_INDEX, fmt::format("\"{}\" is drawn, but nothing {} shows it", name,
                                               shipped ? "in the game" : "in the package"));
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckArtIsShown);
