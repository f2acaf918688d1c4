/*
 * Reads, writes and lists files for the bake. Writing goes through a ScratchFile that is renamed
 * over the target, and its destructor clears up if a step before that throws.
 */
#include "bake/core/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "bake/core/BakeError.h"

namespace bake {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file)) throw BakeError(file, "cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    // Keeps only what was read, in case the file became shorter after its size was taken.
    bytes.resize(stream.gcount());
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Lies in the target's folder, so the rename stays within one file system.
    const ScratchFile scratch(file);
    std::ofstream stream(scratch.Path(), std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a late write error shows in the check that follows.
    stream.close();
    if (!stream) throw BakeError(file, "cannot be written");
    fs::rename(scratch.Path(), file);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (wanted && entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

ScratchFile::ScratchFile(const fs::path& target) {
    static std::atomic<int> serial = 0;
    // The process id separates concurrent bakes and the serial separates threads: a target
    // "a/b.png" may give "a/.scratch-812-0.png".
    path = target.parent_path() / fmt::format(".scratch-{}-{}{}", getpid(), serial++, target.extension().string());
}

ScratchFile::~ScratchFile() {
    std::error_code ignored;
    // After a successful rename there is nothing to remove; the error code keeps the destructor
    // from throwing.
    fs::remove(path, ignored);
}

}  // namespace bake
