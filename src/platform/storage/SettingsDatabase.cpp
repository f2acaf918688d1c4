#include "platform/storage/SettingsDatabase.h"

#include <sqlite3.h>

namespace {

std::string TextOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<SettingValue> ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_NULL: return std::nullopt;
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return TextOf(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) { return sqlite3_bind_int64(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, double value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = FULL");
    Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
}

std::map<std::string, SettingValue> SettingsDatabase::ReadAll() {
    std::map<std::string, SettingValue> values;
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (auto value = ValueOf(rows.get(), 1)) values[TextOf(rows.get(), 0)] = std::move(*value);
    }
    return values;
}

void SettingsDatabase::Write(const Changes& changes) {
    try {
        Execute("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) WriteOne(key, value);
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // After some failures SQLite has rolled back already, and this does nothing.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsDatabase::WriteOne(const std::string& key, const std::optional<SettingValue>& value) {
    const Statement statement = Prepare(value ? "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)"
                                              : "DELETE FROM settings WHERE key = ?1");
    Check(Bind(statement.get(), 1, key));
    if (value) Check(std::visit([&](const auto& typed) { return Bind(statement.get(), 2, typed); }, *value));
    Check(sqlite3_step(statement.get()));
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void SettingsDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

int SettingsDatabase::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;

    const bool isFileAtFault =
        result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR || result == SQLITE_CANTOPEN;
    const DatabaseError error(sqlite3_errmsg(connection.get()), isFileAtFault);
    // Closing would otherwise write the log into a damaged file, and delete it.
    if (isFileAtFault) sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw error;
}
