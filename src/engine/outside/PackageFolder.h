#pragma once

#include <memory>
#include <string>

#include "engine/outside/ResourceSource.h"

/// The downloaded packages on the player's disk, by file name without extension. A failure throws a
/// `std::runtime_error`, and so does a name that is not a plain file name.
class PackageFolder {
public:
    virtual ~PackageFolder() = default;

    virtual std::string PathOf(const std::string& name) const = 0;
    virtual bool Has(const std::string& name) const = 0;
    /// What it answers with no longer needs the file.
    virtual std::unique_ptr<ResourceSource> Open(const std::string& name) const = 0;
    /// The bytes are on the disk when it returns.
    virtual void Write(const std::string& name, const std::string& bytes) = 0;
    /// In one step: `to` is the old file or the new one, whole, at every moment.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Never fails.
    virtual void Remove(const std::string& name) = 0;
};
