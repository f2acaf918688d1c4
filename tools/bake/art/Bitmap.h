#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// Pixels with straight alpha, in rows from the top.
class Bitmap {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    static Bitmap FromPng(const std::string& png);
    std::string ToPng() const;

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Gives clear pixels the colour of their visible neighbours, so that filtering mixes no black into an edge.
    void BleedColour();

    /// Copies `picture` to (left, top) and repeats its edge pixels `margin` times on every side.
    void Paste(const Bitmap& picture, int left, int top, int margin);

private:
    Pixel ColourAround(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace bake
