#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "bake/art/Bitmap.h"
#include "bake/core/Files.h"

namespace bake {

/// One sprite of a sheet, as an SVG that holds it and only what it refers to.
struct Drawing {
    /// In reference pixels from the pivot, y down.
    struct Box {
        double x = 0, y = 0, width = 0, height = 0;
    };

    std::string name;
    fs::path source;
    Box box;
    /// Left, top, right and bottom in reference pixels, or empty.
    std::vector<double> slice;
    /// Stored pixels for each reference pixel.
    double scale = 1;
    /// The share of its box that it covers in the game, for a picture that is drawn smaller than the art beside it
    /// (a dish's own plate, which lies under a dish drawn at its station's size).
    double size = 1;
    std::string svg;

    int PixelWidth() const { return int(std::ceil(box.width * scale)); }
    int PixelHeight() const { return int(std::ceil(box.height * scale)); }

    Bitmap Render() const;
};

}  // namespace bake
