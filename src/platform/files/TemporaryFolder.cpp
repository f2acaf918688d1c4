/*
 * Creates a uniquely named folder and removes it again; a failed removal is ignored, as a
 * destructor must not throw.
 */
#include "platform/files/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pantry-bloom-XXXXXX";
    // `mkdtemp` writes the real name over the X's in place.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
