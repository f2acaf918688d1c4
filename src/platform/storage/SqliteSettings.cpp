/*
 * Answers settings from memory and keeps an SQLite file in step with them. Opening reads the whole
 * table into the inherited map; Set, Delete and DeleteAll change that map and note the same change
 * in `uncommitted`, which Commit writes in one transaction. A damaged file is salvaged and
 * replaced during construction.
 */
#include "platform/storage/SqliteSettings.h"

#include <sys/statvfs.h>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

std::string FreeNameBeside(const fs::path& file) {
    // With "game.db.unreadable-1" already there, the answer is "game.db.unreadable-2", so no
    // earlier damaged file is overwritten.
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!fs::exists(name)) return name;
    }
}

/// What the disk says, where it explains a failure better than the database does.
std::string DiskBeside(const fs::path& file) {
    struct statvfs disk {};
    if (statvfs(file.parent_path().c_str(), &disk) != 0) return {};
    if (disk.f_favail == 0) return "; the disk has no room for another file";
    if (disk.f_bavail == 0) return "; the disk is full";
    return {};
}

}  // namespace

SqliteSettings::SqliteSettings(fs::path settingsFile) : file(std::move(settingsFile)) {
    try {
        Open();
    } catch (const DatabaseError& error) {
        // Only a file that exists and is itself at fault is replaced. After any other failure its
        // contents may be whole, so construction fails instead.
        if (!error.isFileAtFault || !fs::exists(file)) {
            throw std::runtime_error(
                fmt::format("cannot open {}: {}{}", file.string(), error.what(), DiskBeside(file)));
        }
        BeginAgainFromDamaged(error.what());
    }
}

void SqliteSettings::Open() {
    database.emplace(file);
    values = database->ReadAll();
}

void SqliteSettings::BeginAgainFromDamaged(std::string_view reason) {
    // If reading failed after opening, the connection is still there; it must close before the
    // file is salvaged and renamed.
    database.reset();
    values = SettingsDatabase::Salvage(file);
    // An empty log holds nothing, and with its index it would only puzzle whoever looks.
    std::error_code ignored;
    // For a missing log file_size gives the largest number, not 0, and nothing is removed.
    if (fs::file_size(file.string() + "-wal", ignored) == 0) {
        for (const char* suffix : {"-shm", "-wal"}) fs::remove(file.string() + suffix, ignored);
    }

    // The damaged file stays in its place until there is a whole one to put there, so that a disk too full for the
    // new one leaves everything as it was for the next start.
    const std::string fresh = file.string() + ".new";
    // SQLite finds the log and its index by the database's name, so the three must be renamed
    // alike.
    const auto moveAll = [](const std::string& from, const std::string& to) {
        for (const char* suffix : {"-shm", "-wal", ""}) {
            if (fs::exists(from + suffix)) fs::rename(from + suffix, to + suffix);
        }
    };
    const auto removeFresh = [&] {
        for (const char* suffix : {"-shm", "-wal", ""}) fs::remove(fresh + suffix, ignored);
    };
    // What an interrupted earlier attempt left would otherwise be opened and its rows kept.
    removeFresh();
    try {
        // The temporary closes its connection at the end of this statement, before the file is
        // renamed.
        SettingsDatabase(fresh).Write(SettingsDatabase::Changes(values.begin(), values.end()));
    } catch (const DatabaseError& error) {
        removeFresh();
        throw std::runtime_error(
            fmt::format("cannot replace the damaged {}: {}{}", file.string(), error.what(), DiskBeside(file)));
    }
    const std::string aside = FreeNameBeside(file);
    moveAll(file.string(), aside);
    moveAll(fresh, file.string());
    // No ReadAll is needed: `values` already holds what was salvaged and written.
    database.emplace(file);

    if (values.empty()) {
        Log::Warning("{} cannot be read ({}); it is kept as {} and a new game begins", file.string(), reason, aside);
    } else {
        Log::Warning("{} is damaged ({}); it is kept as {}, and the {} settings that could be read go on in a new file",
                     file.string(), reason, aside, values.size());
    }
}

void SqliteSettings::Set(const std::string& key, SettingValue value) {
    // An unchanged value causes no write. An unknown key gives nullopt, which equals no value, so
    // it is stored.
    if (Get(key) == value) return;
    uncommitted[key] = value;
    MemorySettings::Set(key, std::move(value));
}

void SqliteSettings::Delete(const std::string& key) {
    // A key that is not there leaves nothing to commit.
    if (values.erase(key) > 0) uncommitted[key] = std::nullopt;
}

void SqliteSettings::DeleteAll() {
    for (const auto& [key, value] : values) uncommitted[key] = std::nullopt;
    values.clear();
}

void SqliteSettings::Commit() {
    if (uncommitted.empty()) return;
    try {
        database->Write(uncommitted);
        // Reached only when the write succeeded; after a failure the changes stay, and later ones
        // to the same key replace them.
        uncommitted.clear();
        isFailing = false;
    } catch (const DatabaseError& error) {
        // A run of failures is logged once; the next success arms the warning again.
        if (!isFailing) Log::Warning("cannot save to {}: {}; trying again", file.string(), error.what());
        isFailing = true;
    }
}
