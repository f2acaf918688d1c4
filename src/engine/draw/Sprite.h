#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct Texture;

/// The fixed margins of a nine-slice picture, in reference pixels.
struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct SpriteData {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv;     ///< From the texture's top left, 0 to 1.
    Vec2 size;   ///< In reference pixels.
    Vec2 pivot;  ///< As a share of the size, from the bottom left.
    Slice slice;
};

/// A baked picture, or none. Cheap to copy.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data(std::move(data)) {}

    explicit operator bool() const { return data != nullptr; }
    const SpriteData* operator->() const { return data.get(); }
    const SpriteData& operator*() const { return *data; }
    bool operator==(const Sprite&) const = default;
    /// How many handles share the picture: the resources that hold it have one, and so has each field that shows it.
    long Handles() const { return data.use_count(); }

private:
    std::shared_ptr<const SpriteData> data;
};
