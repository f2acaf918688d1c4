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

    /// As against the disk being full, busy or failing, which says nothing about the file.
    bool isFileAtFault;
};

/// The table `settings(key, value)` of an SQLite file. Every operation throws a `DatabaseError` when it fails.
class SettingsDatabase {
public:
    /// What to store under each key; nothing deletes the key.
    using Changes = std::map<std::string, std::optional<SettingValue>>;

    explicit SettingsDatabase(const std::filesystem::path& file);

    std::map<std::string, SettingValue> ReadAll();
    /// All of the changes or none.
    void Write(const Changes& changes);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void WriteOne(const std::string& key, const std::optional<SettingValue>& value);
    int Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
