#pragma once

#include <deque>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/outside/Glyphs.h"

/// How much of each pixel a character covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    /// The top left corner, in pixels from the pen on the baseline, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> alpha;
};

/// Textures that the characters of every face and size share, filled shelf by shelf.
class GlyphPages {
public:
    /// A blank for what is empty or larger than a page.
    Glyph Add(const Coverage& coverage);
    int PagesInUse() const { return pagesInUse; }
    /// Forgets every glyph, and keeps the textures for the next ones.
    void Clear() { pagesInUse = 0; }

private:
    void MakeRoom(int width, int height);
    void BeginPage();

    std::deque<Texture> pages;
    int pagesInUse = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};
