/*
 * Hands out files straight from the disk by their path below the root, and keeps nothing but that
 * root between calls.
 */
#pragma once

#include <filesystem>

#include "engine/outside/ResourceSource.h"

/// The files below a folder.
class FolderSource final : public ResourceSource {
public:
    explicit FolderSource(std::filesystem::path root) : root(std::move(root)) {}

    bool Has(const std::string& file) const override;
    std::optional<std::string> Read(const std::string& file) const override;
    std::vector<std::string> List() const override;

private:
    std::filesystem::path root;
};
