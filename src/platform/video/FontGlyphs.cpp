/*
 * Caches advances and pictures by a packed key, so the font is asked once for each combination.
 * Pictures lie on shared pages and are dropped together with them.
 */
#include "platform/video/FontGlyphs.h"

namespace {

constexpr int MOST_PAGES = 6;

/// The face, the character and up to 32 bits more, in one number.
std::uint64_t KeyOf(Typeface face, char32_t character, std::uint32_t rest) {
    // The face starts at bit 60 and the character at bit 32, which leaves the low 32 bits to
    // `rest`.
    return static_cast<std::uint64_t>(face) << 60 | std::uint64_t{character} << 32 | rest;
}

}  // namespace

FontGlyphs::FontGlyphs(const ResourceSource& resources)
    : body(resources, "fonts/body.ttf"), title(resources, "fonts/title.ttf") {}

float FontGlyphs::Advance(Typeface face, char32_t character, char32_t next) {
    const auto [entry, isNew] = advances.try_emplace(KeyOf(face, character, next));
    if (isNew) entry->second = FontOf(face).Advance(character, next);
    return entry->second;
}

const Glyph& FontGlyphs::Picture(Typeface face, char32_t character, int emPixels, int outlinePixels) {
    // Size 40 with outline 2 packs to 40 * 65536 + 2; the outline must stay below 65536.
    const auto [entry, isNew] = pictures.try_emplace(KeyOf(face, character, emPixels << 16 | outlinePixels));
    if (isNew) entry->second = pages.Add(FontOf(face).Rasterize(character, emPixels, outlinePixels));
    return entry->second;
}

void FontGlyphs::Trim() {
    if (pages.PagesInUse() <= MOST_PAGES) return;
    // Glyphs point into the pages, so both go together, and references from Picture end here.
    // Advances stay valid.
    pictures.clear();
    pages.Clear();
}
