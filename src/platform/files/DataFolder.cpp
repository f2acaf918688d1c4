/*
 * Creates the data folder and locks a file in it from the constructor to the destructor, so that a
 * second copy of the game is turned away.
 */
#include "platform/files/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::runtime_error Unusable(const fs::path& folder, std::string_view reason) {
    return std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
}

}  // namespace

DataFolder::DataFolder(fs::path folder) : path(std::move(folder)) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw Unusable(path, error.message());

    // The system drops the lock when the process ends, so a crash leaves none behind.
    lockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile < 0) throw Unusable(path, std::strerror(errno));
    // `LOCK_NB` fails at once instead of waiting for the other process. Errors other than
    // `EWOULDBLOCK`, as from a file system without locks, do not stop the game.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(lockFile);
        throw Unusable(path, "another copy of the game is running on it");
    }
}

DataFolder::~DataFolder() { close(lockFile); }

fs::path DataFolder::DefaultPath() {
    // A variable that is set but empty counts as missing.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "pantry-bloom";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/pantry-bloom";
    throw std::runtime_error("there is no home folder to save the game in: name one with --data-dir");
}
