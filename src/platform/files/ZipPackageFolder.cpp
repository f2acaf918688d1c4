/*
 * Maps package names to zip files and reads, writes, renames and removes them. A name passes
 * through `FileName`, which throws for one that is empty or holds a separator, even in `Has` and
 * `Remove`; `FindPlace` then resolves it on the disk. For a place that is refused, `Has` says no
 * and `Remove` does nothing, while `Open`, `Write` and `Rename` throw through `PlaceOf`.
 */
#include "platform/files/ZipPackageFolder.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "engine/outside/FileInFolder.h"
#include "platform/files/ZipSource.h"

namespace fs = std::filesystem;

namespace {

const std::string FOLDER = "AssetData";

std::string FileName(const std::string& name) {
    if (name.empty() || name.find_first_of("/\\") != name.npos)
        throw std::runtime_error("no package can be named \"" + name + "\"");
    return name + ".zip";
}

}  // namespace

// Puts the path together without looking at the disk, so it also serves for the message about a
// refused place.
std::string ZipPackageFolder::PathOf(const std::string& name) const { return dataFolder / FOLDER / FileName(name); }

std::optional<fs::path> ZipPackageFolder::FindPlace(const std::string& name) const {
    return FileInFolder(dataFolder, FOLDER + "/" + FileName(name));
}

fs::path ZipPackageFolder::PlaceOf(const std::string& name) const {
    const std::optional<fs::path> place = FindPlace(name);
    if (!place) throw std::runtime_error(PathOf(name) + " is a link, or leads out of the data folder");
    return *place;
}

bool ZipPackageFolder::Has(const std::string& name) const {
    const std::optional<fs::path> place = FindPlace(name);
    std::error_code unreadable;
    return place && fs::is_regular_file(*place, unreadable);
}

std::unique_ptr<ResourceSource> ZipPackageFolder::Open(const std::string& name) const {
    return std::make_unique<ZipSource>(PlaceOf(name));
}

void ZipPackageFolder::Write(const std::string& name, const std::string& bytes) {
    const fs::path place = PlaceOf(name);
    fs::create_directories(place.parent_path());
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(place.c_str(), "wb"), std::fclose);
    // The steps stop at the first failure, so `errno` is that of the step that failed. `fwrite`
    // may leave bytes in the buffer: `fflush` hands them to the system, and `fsync` to the disk.
    const bool isWritten = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!isWritten) throw std::system_error(errno, std::generic_category());
}

void ZipPackageFolder::Rename(const std::string& from, const std::string& to) {
    // A package already named `to` is replaced.
    fs::rename(PlaceOf(from), PlaceOf(to));
}

void ZipPackageFolder::Remove(const std::string& name) {
    // A link is left alone, and so is what lies beyond it.
    std::error_code absent;
    if (const std::optional<fs::path> place = FindPlace(name)) fs::remove(*place, absent);
}
