#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// The pixels of one frame.
struct Screenshot {
    struct Pixel {
        std::uint8_t r, g, b;

        bool operator==(const Pixel&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// From the top left.
    Pixel At(int x, int y) const { return pixels.at(y * width + x); }
    /// Writes a PNG, creating its folder if need be. Throws when it cannot.
    void Save(const std::filesystem::path& file) const;
};
