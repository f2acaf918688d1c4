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

    /// An object is fetched by a plain GET of this followed by its key. It leaves out any user, password or query of
    /// the configured link, as those are secrets: it may be logged and stored.
    virtual std::string Link() const = 0;
    /// What to request for such a link of this bucket: with the configured link's user, password and query put back.
    /// A link of some other bucket gets none of them.
    virtual std::string Address(const std::string& link) const { return link; }
    virtual std::unique_ptr<Transfer> ListVersions() = 0;
    /// From the body of that transfer; none when it is no listing.
    virtual std::optional<std::vector<ObjectVersion>> ReadListing(const std::string& body) const = 0;
};
