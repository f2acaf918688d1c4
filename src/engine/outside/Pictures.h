#pragma once

#include <optional>
#include <string>

class ResourceSource;

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// Decodes the pictures of a source whole, to learn before they are drawn whether they can be.
class Pictures {
public:
    virtual ~Pictures() = default;

    /// Throws a `std::runtime_error` when the file is missing or is no picture that the game can draw.
    virtual PictureSize Decode(const ResourceSource& source, const std::string& file) const = 0;
    /// The size that the file's header claims, read without unpacking anything; none if it has no header to read.
    virtual std::optional<PictureSize> Measure(const ResourceSource& source, const std::string& file) const = 0;
};
