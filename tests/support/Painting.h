#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "driver/Driver.h"
#include "platform/video/Screenshot.h"

/// Whether a pixel changes more than a faint shadow changes it.
inline bool Differ(Screenshot::Pixel one, Screenshot::Pixel other) {
    constexpr int FAINT = 40;
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > FAINT;
}

/// The pixels that the objects paint on the screen as they stand: those that change plainly when they are hidden.
inline std::vector<bool> PaintedBy(Driver& game, const std::vector<SceneObject*>& objects) {
    const Screenshot shown = game.Picture();
    for (SceneObject* object : objects) object->SetActive(false);
    const Screenshot hidden = game.Picture();
    for (SceneObject* object : objects) object->SetActive(true);
    std::vector<bool> painted(shown.pixels.size());
    for (size_t pixel = 0; pixel < painted.size(); ++pixel)
        painted[pixel] = Differ(shown.pixels[pixel], hidden.pixels[pixel]);
    return painted;
}

inline std::vector<bool> PaintedBy(Driver& game, SceneObject& object) { return PaintedBy(game, {&object}); }

/// Whether two sets of painted pixels of a screen that wide come within `reach` pixels of each other, each way.
inline bool ComeWithin(const std::vector<bool>& one, const std::vector<bool>& other, int width, int reach) {
    const int height = static_cast<int>(one.size()) / width;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!one[y * width + x]) continue;
            for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach); ++v) {
                for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u) {
                    if (other[v * width + u]) return true;
                }
            }
        }
    }
    return false;
}
