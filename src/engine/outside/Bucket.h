#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/outside/Http.h"

struct ObjectVersion {
    std::string key;
    std::string version;
    bool isLatest = false;
    long size = 0;
};

/// The cloud storage that holds the restaurant packages.
class Bucket {
public:
    virtual ~Bucket() = default;

    /// An object is fetched by a plain GET of this followed by its key.
    virtual std::string Link() const = 0;
    virtual std::unique_ptr<Transfer> ListVersions() = 0;
    /// From the body of that transfer; none when it is no listing.
    virtual std::optional<std::vector<ObjectVersion>> ReadListing(const std::string& body) const = 0;
};
