#pragma once

#include <optional>
#include <string>
#include <vector>

/// A read-only tree of baked files: the folder shipped with the game, or a downloaded package.
class ResourceSource {
public:
    virtual ~ResourceSource() = default;

    virtual bool Has(const std::string& file) const = 0;
    virtual std::optional<std::string> Read(const std::string& file) const = 0;
    /// Every file's path from the root, sorted.
    virtual std::vector<std::string> List() const = 0;
};
