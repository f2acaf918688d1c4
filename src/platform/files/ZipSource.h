#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/outside/ResourceSource.h"

/// The files of a zip archive that came from outside. All of it is unpacked into memory and checked at once, so that
/// nothing can go wrong later and the archive may be moved or replaced meanwhile.
class ZipSource final : public ResourceSource {
public:
    static constexpr std::uint64_t MOST_BYTES = 128 << 20;
    static constexpr std::int64_t MOST_FILES = 10'000;

    /// Throws a `std::runtime_error` for a file that is no zip, is damaged, names a path outside itself or is too big.
    explicit ZipSource(const std::filesystem::path& archiveFile);

    bool Has(const std::string& file) const override { return files.contains(file); }
    std::optional<std::string> Read(const std::string& file) const override;
    std::vector<std::string> List() const override;

private:
    std::map<std::string, std::string> files;
};
