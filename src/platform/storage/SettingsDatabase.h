#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/outside/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

struct DatabaseError : std::runtime_error {
    DatabaseError(const char* message, bool isFileAtFault) : runtime_error(message), isFileAtFault(isFileAtFault) {}

    /// As against the disk being full, busy or failing, or the file being out of reach (its permissions, the
    /// process's limit of open files), which say nothing about the file.
    bool isFileAtFault;
};

/// The table `settings(key, value)` of an SQLite file. Every operation throws a `DatabaseError` when it fails.
class SettingsDatabase {
public:
    /// What to store under each key; nothing deletes the key.
    using Changes = std::map<std::string, std::optional<SettingValue>>;

    /// Also checks every page of the file.
    explicit SettingsDatabase(const std::filesystem::path& file);

    /// What can still be read of a damaged file, which is left as it is. Nothing when none of it can be.
    static std::map<std::string, SettingValue> Salvage(const std::filesystem::path& file);

    std::map<std::string, SettingValue> ReadAll();
    /// All of the changes or none.
    void Write(const Changes& changes);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void CheckIntegrity();
    void WriteOne(const std::string& key, const std::optional<SettingValue>& value);
    int Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
