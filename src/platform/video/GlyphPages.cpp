/*
 * Packs glyph pictures into square texture pages, left to right on shelves as high as their
 * tallest glyph. Add lets MakeRoom find the place, copies the alpha there and returns where the
 * glyph lies on the page and around the pen.
 */
#include "platform/video/GlyphPages.h"

#include <algorithm>
#include <array>

namespace {

constexpr int PAGE_SIZE = 1024;
/// Clear pixels that are drawn with a glyph, so that its edges are filtered against nothing but them.
constexpr int MARGIN = 1;

constexpr std::array<std::uint8_t, 4> CLEAR_WHITE{255, 255, 255, 0};

// Four bytes per pixel, alpha last.
std::uint8_t& AlphaAt(Texture& page, int x, int y) { return page.pixels[(y * PAGE_SIZE + x) * 4 + 3]; }

}  // namespace

Glyph GlyphPages::Add(const Coverage& coverage) {
    const int width = coverage.width + 2 * MARGIN;
    const int height = coverage.height + 2 * MARGIN;
    // Empty or oversized pictures give a default glyph. MakeRoom relies on this: whatever reaches
    // it fits on a fresh page.
    if (coverage.alpha.empty() || width > PAGE_SIZE || height > PAGE_SIZE) return {};

    MakeRoom(width, height);
    Texture& page = pages[pagesInUse - 1];
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            AlphaAt(page, shelfX + MARGIN + x, shelfY + MARGIN + y) = coverage.alpha[y * coverage.width + x];
        }
    }
    ++page.version;

    const Vec2 corner(shelfX, shelfY);
    const Vec2 size(width, height);
    // Heights count upwards from the baseline: 10 rows with top 9 make height 12, so the box
    // begins at 9 + 1 - 12 = -2, one margin below the ink.
    const Vec2 bottomLeft(coverage.left - MARGIN, coverage.top + MARGIN - height);
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return {.page = &page,
            .uv = {corner / Vec2(PAGE_SIZE), (corner + size) / Vec2(PAGE_SIZE)},
            .box = {bottomLeft, bottomLeft + size}};
}

void GlyphPages::MakeRoom(int width, int height) {
    // At shelfX 1000, a glyph 30 wide would reach 1030 and starts a new shelf.
    if (shelfX + width > PAGE_SIZE) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (pagesInUse == 0 || shelfY + height > PAGE_SIZE) BeginPage();
}

void GlyphPages::BeginPage() {
    // A page already made beyond those in use is taken again, and its old pixels are overwritten
    // below.
    if (pagesInUse == std::ssize(pages)) pages.emplace_back();
    Texture& page = pages[pagesInUse++];
    page.width = page.height = PAGE_SIZE;
    // Clear white, one row copied down the page.
    page.pixels.resize(PAGE_SIZE * PAGE_SIZE * 4);
    for (int x = 0; x < PAGE_SIZE; ++x) std::ranges::copy(CLEAR_WHITE, page.pixels.begin() + x * 4);
    for (int y = 1; y < PAGE_SIZE; ++y) {
        std::copy_n(page.pixels.begin(), PAGE_SIZE * 4, page.pixels.begin() + y * PAGE_SIZE * 4);
    }
    shelfX = shelfY = shelfHeight = 0;
}
