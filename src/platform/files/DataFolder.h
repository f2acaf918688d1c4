#pragma once

#include <filesystem>

/// The folder of the player's saved game, held for this process alone for as long as the object lives.
class DataFolder {
public:
    /// Creates the folder when it is missing. Throws when it cannot, or when another copy of the game holds it.
    explicit DataFolder(std::filesystem::path folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// "pantry-bloom" in the user's data folder.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path SettingsFile() const { return path / "settings.db"; }

private:
    std::filesystem::path path;
    int lockFile = -1;
};
