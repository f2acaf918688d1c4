#pragma once

#include <filesystem>

/// The folder that holds `resources` and `packages`: the program's own in a build, ../share/pantry-bloom once
/// installed. Throws when neither has them.
std::filesystem::path InstallationFolder();
