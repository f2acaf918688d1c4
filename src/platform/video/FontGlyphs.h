#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/outside/Glyphs.h"
#include "platform/video/Font.h"
#include "platform/video/GlyphPages.h"

/// The game's two fonts, each measure and picture made when it is first asked for.
class FontGlyphs final : public Glyphs {
public:
    explicit FontGlyphs(const ResourceSource& resources);

    float Advance(Typeface face, char32_t character, char32_t next) override;
    const Glyph& Picture(Typeface face, char32_t character, int emPixels, int outlinePixels) override;

    /// Starts afresh once sizes that came and went have filled many pages. Call it between frames.
    void Trim();

private:
    Font& FontOf(Typeface face) { return face == Typeface::TITLE ? title : body; }

    Font body;
    Font title;
    GlyphPages pages;
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> pictures;
};
