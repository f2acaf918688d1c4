#pragma once

#include <map>
#include <string>

#include "bake/core/Files.h"

namespace bake {

/// Baked files by their path in the tree, each with the source it came from.
class ResourceTree {
public:
    struct File {
        std::string bytes;
        fs::path source;
    };

    /// Fails on a path that is taken or would lead out of the tree.
    void Add(const std::string& path, File file);
    void Merge(ResourceTree other);

    const std::map<std::string, File>& Files() const { return files; }

    /// Writes what differs from the folder and deletes what the last bake left there that is no longer made. The
    /// list of those files lies beside the folder, so nothing else in it is ever touched.
    void WriteTo(const fs::path& folder) const;

private:
    void RemoveStaleFiles(const fs::path& folder) const;

    std::map<std::string, File> files;
};

}  // namespace bake
