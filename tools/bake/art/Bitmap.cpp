/*
 * Converts between PNG bytes and RGBA pixels through libpng's simplified API, and prepares pixels
 * for texture filtering. A Pixel's four bytes lie in the order of PNG_FORMAT_RGBA, so the pixel
 * vector itself is the image buffer in both directions. A failure in libpng becomes a
 * std::runtime_error with its message.
 */
#include "bake/art/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

Bitmap Bitmap::FromPng(const std::string& png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(image.width, image.height);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width),
                    .height = png_uint_32(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound; the write lowers size to the bytes it used, and the rest is cut off
    // at the end.
    size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, false, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return png.substr(0, size);
}

void Bitmap::BleedColour() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A filled pixel keeps alpha 0 and so weighs nothing for those after it. The pass can
            // therefore work in place, and colour spreads by one pixel only.
            if (At(x, y).a == 0) At(x, y) = ColourAround(x, y);
        }
    }
}

// Weighs each neighbour by its alpha: red 200 at alpha 255 and red 100 at alpha 51 give 56100 /
// 306 = 183.
Bitmap::Pixel Bitmap::ColourAround(int x, int y) const {
    int red = 0, green = 0, blue = 0, weight = 0;
    for (int row = std::max(y - 1, 0); row < std::min(y + 2, height); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, width); ++column) {
            const Pixel& neighbour = At(column, row);
            red += neighbour.r * neighbour.a;
            green += neighbour.g * neighbour.a;
            blue += neighbour.b * neighbour.a;
            weight += neighbour.a;
        }
    }
    if (weight == 0) return {};
    return {uint8_t(red / weight), uint8_t(green / weight), uint8_t(blue / weight), 0};
}

void Bitmap::Paste(const Bitmap& picture, int left, int top, int margin) {
    for (int y = -margin; y < picture.height + margin; ++y) {
        // Clamping maps the margin to the nearest edge pixel, so the picture must not be empty.
        // The target needs room for the margin on every side.
        const int row = std::clamp(y, 0, picture.height - 1);
        for (int x = -margin; x < picture.width + margin; ++x) {
            At(left + x, top + y) = picture.At(std::clamp(x, 0, picture.width - 1), row);
        }
    }
}

}  // namespace bake
