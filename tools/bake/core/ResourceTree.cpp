/*
 * Collects output files by relative path and brings a folder into line with them. A list beside
 * the folder records what the last run wrote, so stale files can be told from files that came from
 * elsewhere.
 */
#include "bake/core/ResourceTree.h"

#include <fmt/format.h>

#include <sstream>

#include "bake/core/BakeError.h"

namespace bake {
namespace {

bool StaysInsideTree(const fs::path& path) {
    // Refuses paths that are not in normal form, such as "a/../b", and those that start with a
    // dot, such as "../b".
    return path.is_relative() && path.lexically_normal().string() == path.string() && !path.string().starts_with(".");
}

void WriteIfChanged(const fs::path& file, const std::string& bytes) {
    // Leaving equal files untouched preserves their write times.
    if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
}

}  // namespace

void ResourceTree::Add(const std::string& path, File file) {
    if (!StaysInsideTree(path)) throw BakeError(file.source, fmt::format("\"{}\" is not a resource path", path));
    if (const auto taken = files.find(path); taken != files.end()) {
        throw BakeError(file.source, fmt::format("\"{}\" is also defined by {}", path, taken->second.source.string()));
    }
    files.emplace(path, std::move(file));
}

void ResourceTree::Merge(ResourceTree other) {
    // Going through Add makes a path present in both trees an error instead of an overwrite.
    for (auto& [path, file] : other.files) Add(path, std::move(file));
}

void ResourceTree::WriteTo(const fs::path& folder) const {
    fs::create_directories(folder);
    // Runs before writing, so an old file "a" is gone when "a/b" needs a folder of that name.
    RemoveStaleFiles(folder);
    for (const auto& [path, file] : files) WriteIfChanged(folder / path, file.bytes);
}

void ResourceTree::RemoveStaleFiles(const fs::path& folder) const {
    // The folder must exist for canonical, which also drops a trailing slash: "out/res/" gives
    // "out/res.list", beside the folder.
    const fs::path listFile = fs::canonical(folder).concat(".list");
    std::istringstream previous(fs::exists(listFile) ? ReadFile(listFile) : "");
    for (std::string path; std::getline(previous, path);) {
        if (!files.contains(path)) fs::remove(folder / path);
    }

    std::string current;
    for (const auto& [path, file] : files) current += path + '\n';
    // The list is saved before the files, so even if writing them fails, the next run knows of
    // them.
    WriteIfChanged(listFile, current);
}

}  // namespace bake
