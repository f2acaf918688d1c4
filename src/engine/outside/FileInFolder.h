#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Where `name`, a path relative to `folder`, lies once the links on the way have been followed; none when that is
/// outside the folder or the folder itself, when the path ends in a link, or when a link on the way leads nowhere yet.
/// A write then cannot be led out of the folder.
std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& folder, const std::string& name);
