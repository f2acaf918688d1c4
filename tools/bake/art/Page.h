#pragma once

#include <vector>

#include "bake/art/Drawing.h"

namespace bake {

/// One texture of an atlas, and where its drawings lie on it.
struct Page {
    struct Place {
        const Drawing* drawing = nullptr;
        int left = 0, top = 0;
    };

    int width = 0, height = 0;
    /// How far each drawing's edge pixels are repeated, so that filtering never reaches a neighbour.
    int margin = 0;
    std::vector<Place> places;
};

/// Lays drawings out on as few pages as it can, each cropped to what it holds. A large drawing gets a page of its own.
std::vector<Page> PackPages(const std::vector<Drawing>& drawings);

}  // namespace bake
