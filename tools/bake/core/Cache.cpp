/*
 * Keeps step results as files named by fingerprint, and uses a file's write time as the time of
 * its last use. Fetch and Once renew that time on a hit, and Prune goes by it.
 */
#include "bake/core/Cache.h"

#include <chrono>

namespace bake {
namespace {

constexpr auto KEPT_FOR = std::chrono::weeks(1);
constexpr std::string_view ENTRY_EXTENSION = ".baked";

fs::file_time_type Now() { return fs::file_time_type::clock::now(); }

/// False if there is no such entry.
bool MarkAsUsed(const fs::path& entry) {
    std::error_code missing;
    fs::last_write_time(entry, Now(), missing);
    return !missing;
}

}  // namespace

// An absolute path keeps the cache in place if the working directory changes later.
Cache::Cache(const fs::path& folder) : folder(fs::absolute(folder)) { fs::create_directories(folder); }

std::string Cache::Fetch(const Fingerprint& inputs, const std::function<std::string()>& make) {
    const fs::path entry = EntryFor(inputs);
    if (MarkAsUsed(entry)) return ReadFile(entry);

    ++misses;
    std::string bytes = make();
    // Reached only if make returned, so an exception leaves no entry and the next call tries
    // again.
    WriteFile(entry, bytes);
    return bytes;
}

void Cache::Once(const Fingerprint& inputs, const std::function<void()>& check) {
    const fs::path entry = EntryFor(inputs);
    if (MarkAsUsed(entry)) return;
    check();
    // The empty file only marks that the check passed.
    WriteFile(entry, "");
}

fs::path Cache::EntryFor(const Fingerprint& inputs) const { return folder / inputs.Hex().append(ENTRY_EXTENSION); }

ScratchFile Cache::Scratch(std::string_view extension) const {
    return ScratchFile(folder / std::string("result").append(extension));
}

void Cache::Prune() const {
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Leaves other files alone, such as scratch files with another extension.
        if (entry.path().extension() != ENTRY_EXTENSION) continue;
        // Another bake may delete the entry meanwhile, so errors here are ignored.
        std::error_code gone;
        const auto lastUsed = entry.last_write_time(gone);
        if (!gone && Now() - lastUsed > KEPT_FOR) fs::remove(entry, gone);
    }
}

}  // namespace bake
