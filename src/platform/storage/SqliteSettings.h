#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/MemorySettings.h"
#include "platform/storage/SettingsDatabase.h"

/// The saved game: read from a file once, answered from memory, and written back one commit at a time.
class SqliteSettings final : public MemorySettings {
public:
    /// A damaged file is moved aside, and a new one begun with what could still be read of it. Throws, with one line
    /// for the player, when the file cannot be reached or the disk allows no new one; the file then stays as it is.
    explicit SqliteSettings(std::filesystem::path file);

    void Set(const std::string& key, SettingValue value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    /// What could not be stored is tried again by the next commit.
    void Commit() override;

private:
    void Open();
    void BeginAgainFromDamaged(std::string_view reason);

    std::filesystem::path file;
    std::optional<SettingsDatabase> database;
    SettingsDatabase::Changes uncommitted;
    bool isFailing = false;
};
