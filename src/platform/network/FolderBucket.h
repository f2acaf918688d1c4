#pragma once

#include <filesystem>

#include "engine/outside/Bucket.h"

/// The folder of packages that the build made, as a bucket whose versions are the files' hashes.
class FolderBucket final : public Bucket {
public:
    explicit FolderBucket(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::string Link() const override;
    std::unique_ptr<Transfer> ListVersions() override;
    std::optional<std::vector<ObjectVersion>> ReadListing(const std::string& body) const override;

private:
    std::filesystem::path folder;
};
