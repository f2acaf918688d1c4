#include "platform/storage/SettingsDatabase.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <set>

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

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Rows = std::map<std::string, SettingValue>;

/// Reads rows of (rowid, key, value) until the end or the first damaged page, and tells the rowids it met.
std::set<std::int64_t> ReadRowsUntilDamage(sqlite3* connection, const char* sql, Rows& rows) {
    std::set<std::int64_t> met;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) return met;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        met.insert(sqlite3_column_int64(statement, 0));
        if (sqlite3_column_count(statement) < 3) continue;
        if (auto value = ValueOf(statement, 2)) rows.try_emplace(TextOf(statement, 1), std::move(*value));
    }
    sqlite3_finalize(statement);
    return met;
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
    CheckIntegrity();
}

void SettingsDatabase::CheckIntegrity() {
    // A bad page that no read touches, such as one of the index, would otherwise fail every later commit.
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(check.get()));
    std::string verdict = TextOf(check.get(), 0);
    if (verdict == "ok") return;
    // The check names the database on a line of its own; the player gets one line.
    if (const auto end = verdict.rfind('\n'); end != std::string::npos) verdict.erase(0, end + 1);
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw DatabaseError(verdict.c_str(), true);
}

std::map<std::string, SettingValue> SettingsDatabase::Salvage(const std::filesystem::path& file) {
    Rows rows;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const Connection connection(opened, sqlite3_close);
    if (result != SQLITE_OK) return rows;
    // The file is kept as it was found: its log is not written into it on closing.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(opened, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);

    // Each scan gets as far as the damage lets it, from either end of the table and of its index of keys. What the
    // index lists beyond a bad page of the table is then looked up one row at a time.
    std::set<std::int64_t> read;
    for (const char* sql : {"SELECT rowid, key, value FROM settings ORDER BY rowid",
                            "SELECT rowid, key, value FROM settings ORDER BY rowid DESC"}) {
        read.merge(ReadRowsUntilDamage(opened, sql, rows));
    }
    std::set<std::int64_t> listed;
    for (const char* sql : {"SELECT rowid FROM settings INDEXED BY sqlite_autoindex_settings_1 ORDER BY key",
                            "SELECT rowid FROM settings INDEXED BY sqlite_autoindex_settings_1 ORDER BY key DESC"}) {
        listed.merge(ReadRowsUntilDamage(opened, sql, rows));
    }
    for (const std::int64_t row : listed) {
        if (read.contains(row)) continue;
        const std::string sql = fmt::format("SELECT rowid, key, value FROM settings WHERE rowid = {}", row);
        ReadRowsUntilDamage(opened, sql.c_str(), rows);
    }
    return rows;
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

    const bool isFileAtFault = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    std::string message = sqlite3_errmsg(connection.get());
    // What the system said tells the player more than the database does: a full disk, a missing permission.
    // A missing file is only one that the database looked for and then made.
    if (const int cause = sqlite3_system_errno(connection.get()); cause != 0 && cause != ENOENT && !isFileAtFault) {
        message += fmt::format(" ({})", std::strerror(cause));
    }
    const DatabaseError error(message.c_str(), isFileAtFault);
    // Closing would otherwise write the log into a damaged file, and delete it.
    if (isFileAtFault) sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw error;
}
