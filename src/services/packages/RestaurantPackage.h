#pragma once

#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/outside/Pictures.h"
#include "engine/outside/ResourceSource.h"

class RestaurantConfig;

/// What the files come to: the same for the same names and contents, and different, but by the rarest chance, for
/// any change.
std::string FingerprintOf(const ResourceSource& files);

/// A downloaded restaurant in memory, read through and found sound.
class RestaurantPackage {
public:
    /// Throws a `std::runtime_error` unless the files pass the checks of the content build, hold all that the
    /// restaurant's configuration names, and nothing that another restaurant's names. `checksPictures` also decodes
    /// every picture, and throws unless each does and the textures keep to the sizes of our own art.
    RestaurantPackage(std::unique_ptr<ResourceSource> files, const RestaurantConfig& restaurant,
                      bool checksPictures = false);
    /// Only the checks of the content build, for a package whose restaurant is not known.
    explicit RestaurantPackage(std::unique_ptr<ResourceSource> files, bool checksPictures = false);

    Resources& Contents() { return resources; }

private:
    /// By file.
    using Decodings = std::vector<std::pair<std::string, std::future<PictureSize>>>;

    /// Everything but the look at the decoded pictures.
    RestaurantPackage(std::unique_ptr<ResourceSource> files, bool checksPictures, std::nullptr_t);
    void CheckPictures();

    std::unique_ptr<ResourceSource> files;
    /// On their way while the documents are checked. Should a check fail, they are waited for before the files go.
    Decodings decodings;
    Resources resources;
};
