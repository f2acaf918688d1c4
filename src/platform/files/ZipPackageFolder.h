#pragma once

#include <filesystem>

#include "engine/outside/PackageFolder.h"

/// Packages as zip files in the folder "AssetData" of the data folder.
class ZipPackageFolder final : public PackageFolder {
public:
    explicit ZipPackageFolder(const std::filesystem::path& dataFolder) : folder(dataFolder / "AssetData") {}

    std::string PathOf(const std::string& name) const override;
    bool Has(const std::string& name) const override;
    std::unique_ptr<ResourceSource> Open(const std::string& name) const override;
    void Write(const std::string& name, const std::string& bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    std::filesystem::path folder;
};
