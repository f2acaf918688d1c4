/*
 * Looks for a `resources` folder beside the program, then in the shared folder: for /usr/bin that
 * is /usr/share/pantry-bloom.
 */
#include "platform/files/Installation.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

fs::path InstallationFolder() {
    // Null when SDL cannot tell; the working folder serves instead.
    const std::unique_ptr<char, decltype(&SDL_free)> basePath(SDL_GetBasePath(), SDL_free);
    const fs::path program = basePath ? basePath.get() : ".";
    for (const fs::path& folder : {program, program / "../share/pantry-bloom"}) {
        if (fs::is_directory(folder / "resources")) return folder.lexically_normal();
    }
    throw std::runtime_error("the game's resources are neither in " + program.string() +
                             " nor in ../share/pantry-bloom");
}
