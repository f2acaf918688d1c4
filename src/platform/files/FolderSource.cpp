/*
 * Reads files from below `root` at the moment they are asked for; a name that would lead out of it
 * counts as a missing file.
 */
#include "platform/files/FolderSource.h"

#include <fstream>

#include "platform/files/InnerPath.h"

namespace fs = std::filesystem;

bool FolderSource::Has(const std::string& file) const {
    std::error_code ignored;
    return IsInnerPath(file) && fs::is_regular_file(root / file, ignored);
}

std::optional<std::string> FolderSource::Read(const std::string& file) const {
    if (!Has(file)) return std::nullopt;
    // Opened at the end, so that `tellg` gives the size.
    std::ifstream stream(root / file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;

    std::string bytes(stream.tellg(), '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::vector<std::string> FolderSource::List() const {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    // The system lists a folder in no fixed order.
    std::ranges::sort(files);
    return files;
}
