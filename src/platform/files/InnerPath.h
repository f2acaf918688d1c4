#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

/// Whether a path is relative and cannot lead out of the folder that it starts from.
inline bool IsInnerPath(const std::string& name) {
    const std::filesystem::path path(name);
    return !name.empty() && path.is_relative() && name.find('\\') == std::string::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}
