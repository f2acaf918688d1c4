/*
 * Distributes drawings over texture pages with stb_rect_pack. Large drawings get their own page at
 * once, while the others wait as rectangles that FillPage takes away page by page until none is
 * left. The pages point into the caller's vector of drawings, which must outlive them and stay
 * unchanged.
 */
#include "bake/art/Page.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int MAX_SHARED_SIDE = 1024;
constexpr int MARGIN = 2;

Page PageOfItsOwn(const Drawing& drawing) {
    return {.width = drawing.PixelWidth(), .height = drawing.PixelHeight(), .places = {{&drawing, 0, 0}}};
}

/// Moves as many of the waiting rectangles as fit onto a new page.
Page FillPage(std::vector<stbrp_rect>& waiting, const std::vector<Drawing>& drawings) {
    stbrp_context packer;
    std::vector<stbrp_node> skyline(PAGE_SIDE);
    // With as many nodes as the page is wide, the packer never runs out of them.
    stbrp_init_target(&packer, PAGE_SIDE, PAGE_SIDE, skyline.data(), PAGE_SIDE);
    stbrp_setup_heuristic(&packer, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));

    Page page{.margin = MARGIN};
    for (const stbrp_rect& rect : waiting) {
        if (!rect.was_packed) continue;
        // The rectangle includes the margin, so the drawing itself starts MARGIN pixels further
        // in.
        page.places.push_back({&drawings[rect.id], rect.x + MARGIN, rect.y + MARGIN});
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    // A drawing left alone has no neighbours to keep away from, so it drops the margin and the
    // page shrinks to its size.
    return page.places.size() == 1 ? PageOfItsOwn(*page.places[0].drawing) : page;
}

}  // namespace

std::vector<Page> PackPages(const std::vector<Drawing>& drawings) {
    std::vector<Page> pages;
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(drawings); ++i) {
        const int width = drawings[i].PixelWidth(), height = drawings[i].PixelHeight();
        if (std::max(width, height) > MAX_SHARED_SIDE) {
            pages.push_back(PageOfItsOwn(drawings[i]));
        } else {
            // A rectangle is at most 1024 + 2 * 2 = 1028 pixels a side, so an empty page takes at
            // least one and the loop below ends.
            waiting.push_back({.id = i, .w = width + 2 * MARGIN, .h = height + 2 * MARGIN});
        }
    }
    while (!waiting.empty()) pages.push_back(FillPage(waiting, drawings));
    return pages;
}

}  // namespace bake
