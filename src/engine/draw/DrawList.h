#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class ResourceSource;

/// A picture to draw from: a PNG file of a resource source, or pixels made at run time.
struct Texture {
    /// Never the same for two textures of one process, so that a renderer can key its copies by it.
    const int id = NextId();

    const ResourceSource* source = nullptr;
    std::string file;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< RGBA, straight alpha, top row first.
    int version = 0;                   ///< Raised whenever `pixels` change.

private:
    static int NextId();
};

struct Vertex {
    Vec2 position;  ///< In pixels from the screen's top left.
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
};

/// Triangles that are drawn in one call.
struct DrawBatch {
    const Texture* texture = nullptr;  ///< None for plain colour.
    bool additive = false;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Rect bounds;
};

/// One frame's picture, back to front.
struct DrawList {
    std::span<const DrawBatch> batches;
    /// What the scene will draw sooner or later.
    std::set<const Texture*> preloaded;
    /// Changes with every scene switch: the moment to release the textures that this list does not name.
    int sceneSerial = 0;
};
