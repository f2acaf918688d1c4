#pragma once

#include <memory>

#include "engine/content/Resources.h"
#include "engine/outside/ResourceSource.h"

class RestaurantConfig;

/// A downloaded restaurant in memory, read through and found sound.
class RestaurantPackage {
public:
    /// Throws a `std::runtime_error` unless the files pass the checks of the content build, hold all that the
    /// restaurant's configuration names, and nothing that another restaurant's names.
    RestaurantPackage(std::unique_ptr<ResourceSource> files, const RestaurantConfig& restaurant);
    /// Only the checks of the content build, for a package whose restaurant is not known.
    explicit RestaurantPackage(std::unique_ptr<ResourceSource> files);

    Resources& Contents() { return resources; }
    /// Decodes every picture, and throws a `std::runtime_error` unless each does and the textures keep to the sizes
    /// of our own art.
    void CheckPictures() const;

private:
    std::unique_ptr<ResourceSource> files;
    Resources resources;
};
