/*
 * Finds package manifests, tells which sources and atlases a package holds, and packs its
 * resources into a zip. The zip's bytes depend only on the paths and contents: entries follow the
 * tree's order and carry one fixed time. `Zip` keys the cache by those same inputs, so an
 * unchanged package is not packed again.
 */
#include "bake/Package.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "bake/core/BakeError.h"
#include "bake/documents/Documents.h"

namespace bake {
namespace {

/// Midnight on 1 January 1980, the earliest time a zip can hold. It is stored as local time.
time_t FixedTime() {
    // `tm_year` counts from 1900, so 80 is 1980, and -1 lets `mktime` work out daylight saving.
    // Local time in and local time out cancel each other, so the zone of the machine does not show
    // in the archive.
    std::tm time{.tm_mday = 1, .tm_year = 80, .tm_isdst = -1};
    return std::mktime(&time);
}

bool AddEntry(zip_t* archive, const std::string& path, const std::string& bytes) {
    // The archive does not copy the bytes but reads them when it is closed, so they must outlive
    // `zip_close`.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), false);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the source only once it was added; after a failure it still has to be
        // freed here.
        zip_source_free(source);
        return false;
    }
    // Documents are text and shrink well, while textures are PNG and already compressed.
    const int method = path.ends_with(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(archive, index, method, 0) == 0 &&
           zip_file_set_mtime(archive, index, FixedTime(), 0) == 0;
}

void WriteZip(const fs::path& file, const ResourceTree& tree) {
    // If anything throws before the close succeeds, `zip_discard` frees the archive without
    // writing its changes.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive) throw BakeError(file, "cannot be written");
    for (const auto& [path, resource] : tree.Files()) {
        if (!AddEntry(archive.get(), path, resource.bytes)) throw BakeError(file, zip_strerror(archive.get()));
    }
    if (zip_close(archive.get()) != 0) throw BakeError(file, zip_strerror(archive.get()));
    archive.release();  // Closing has freed it.
}

Package ReadManifest(const fs::path& file) {
    const nlohmann::json manifest = ReadJson(file);
    try {
        // `id` is required, while a manifest without `art` simply holds no atlases. A wrong type
        // in either ends in the error below.
        return {
            .id = manifest.at("id"), .manifest = file, .atlases = manifest.value("art", std::vector<std::string>{})};
    } catch (const nlohmann::json::exception&) {
        throw BakeError(file, R"(must be {"id": "<restaurant id>", "art": ["<atlas>", ...]})");
    }
}

}  // namespace

bool Package::HoldsSource(const fs::path& file) const {
    // Joining with an empty name adds a closing separator, so a package in `restaurants/a` does
    // not claim files of `restaurants/ab`.
    return file.string().starts_with((manifest.parent_path() / "").string());
}

bool Package::HoldsAtlas(const std::string& name) const { return std::ranges::count(atlases, name) > 0; }

std::string Package::Zip(Cache& cache) const {
    // The text is part of the key: change it when the way of packing changes, or old archives
    // would still come from the cache.
    Fingerprint inputs("package 1");
    for (const auto& [path, file] : resources.Files()) inputs.Add(path).Add(file.bytes);
    return cache.Fetch(inputs, [&] {
        const ScratchFile archive = cache.Scratch(".zip");
        WriteZip(archive.Path(), resources);
        return ReadFile(archive.Path());
    });
}

std::vector<Package> FindPackages(const fs::path& restaurantsFolder) {
    std::vector<Package> packages;
    for (const fs::path& file : FindFiles(restaurantsFolder, ".json")) {
        if (file.filename() == "package.json") packages.push_back(ReadManifest(file));
    }
    return packages;
}

}  // namespace bake
