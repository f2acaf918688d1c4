/*
 * Unpacks a zip archive into a map in the constructor. The whole index is checked before the first
 * file is unpacked, so `Unpack` can set memory aside by the sizes in it. When the constructor ends
 * the archive is closed, and reads are served from the map.
 */
#include "platform/files/ZipSource.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "platform/files/InnerPath.h"

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive Open(const std::filesystem::path& file) {
    // `ZIP_CHECKCONS` makes libzip compare the archive's own records with each other.
    Archive archive(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
    if (!archive) throw std::runtime_error("it is not a zip archive");
    return archive;
}

std::vector<zip_stat_t> CheckedEntries(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // Checked before memory is set aside for the entries.
    if (count > ZipSource::MOST_FILES) throw std::runtime_error("it holds too many files");

    std::vector<zip_stat_t> entries(count);
    std::uint64_t bytesLeft = ZipSource::MOST_BYTES;
    for (zip_uint64_t index = 0; zip_stat_t & entry : entries) {
        if (zip_stat_index(archive, index++, 0, &entry) != 0) throw std::runtime_error("its index is damaged");
        if (!IsInnerPath(entry.name)) throw std::runtime_error("it names a file outside itself");
        // Compared with what is left, and not added up, so a huge size cannot overflow: after a
        // file of 100 MiB, 28 MiB are left, and one of 30 MiB is refused.
        if (entry.size > bytesLeft) throw std::runtime_error("it unpacks to more than a package may");
        bytesLeft -= entry.size;
    }
    // The names in the entries belong to the archive, which must stay open while they are used.
    return entries;
}

std::string Unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    // Reading past the end makes libzip verify the checksum, and exposes an entry that lies about its size.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw std::runtime_error("a file in it is damaged");
    }
    return bytes;
}

}  // namespace

ZipSource::ZipSource(const std::filesystem::path& archiveFile) {
    const Archive archive = Open(archiveFile);
    for (const zip_stat_t& entry : CheckedEntries(archive.get())) {
        const std::string name = entry.name;
        // A name that ends in a slash is a folder, which has no bytes.
        if (!name.ends_with('/')) files[name] = Unpack(archive.get(), entry);
    }
}

std::optional<std::string> ZipSource::Read(const std::string& file) const {
    return Has(file) ? std::optional(files.at(file)) : std::nullopt;
}

std::vector<std::string> ZipSource::List() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
}
