#pragma once

#include <filesystem>
#include <optional>

#include "engine/outside/PackageFolder.h"

/// Packages as zip files in the folder "AssetData" of the data folder. A link there that leads out of the data folder,
/// or a file that is a link, is refused.
class ZipPackageFolder final : public PackageFolder {
public:
    explicit ZipPackageFolder(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    std::string PathOf(const std::string& name) const override;
    bool Has(const std::string& name) const override;
    std::unique_ptr<ResourceSource> Open(const std::string& name) const override;
    void Write(const std::string& name, const std::string& bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    /// Where the file lies with every link on the way followed; none when it is a link or lies outside.
    std::optional<std::filesystem::path> FindPlace(const std::string& name) const;
    /// As that, but it throws.
    std::filesystem::path PlaceOf(const std::string& name) const;

    std::filesystem::path dataFolder;
};
