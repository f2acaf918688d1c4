#include "platform/files/ZipPackageFolder.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "platform/files/ZipSource.h"

std::string ZipPackageFolder::PathOf(const std::string& name) const {
    if (name.empty() || name.find_first_of("/\\") != name.npos)
        throw std::runtime_error("no package can be named \"" + name + "\"");
    return folder / (name + ".zip");
}

bool ZipPackageFolder::Has(const std::string& name) const {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(PathOf(name), unreadable);
}

std::unique_ptr<ResourceSource> ZipPackageFolder::Open(const std::string& name) const {
    return std::make_unique<ZipSource>(PathOf(name));
}

void ZipPackageFolder::Write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(folder);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(PathOf(name).c_str(), "wb"), std::fclose);
    const bool isWritten = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!isWritten) throw std::system_error(errno, std::generic_category());
}

void ZipPackageFolder::Rename(const std::string& from, const std::string& to) {
    std::filesystem::rename(PathOf(from), PathOf(to));
}

void ZipPackageFolder::Remove(const std::string& name) {
    std::error_code absent;
    std::filesystem::remove(PathOf(name), absent);
}
