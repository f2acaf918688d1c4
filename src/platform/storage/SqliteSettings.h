#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/MemorySettings.h"
#include "platform/storage/SettingsDatabase.h"

/// The saved game: read from a file once, answered from memory, and written back one commit at a time.
class SqliteSettings final : public MemorySettings {
public:
    /// A file that cannot be read is moved aside and a new one begun. Throws when the disk allows neither.
    explicit SqliteSettings(std::filesystem::path file);

    void Set(const std::string& key, SettingValue value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    /// What could not be stored is tried again by the next commit.
    void Commit() override;

private:
    void Open();
    void MoveAside(std::string_view reason);

    std::filesystem::path file;
    std::optional<SettingsDatabase> database;
    SettingsDatabase::Changes uncommitted;
    bool isFailing = false;
};
