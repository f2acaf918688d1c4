#include "platform/storage/SqliteSettings.h"

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

std::string FreeNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!fs::exists(name)) return name;
    }
}

}  // namespace

SqliteSettings::SqliteSettings(fs::path settingsFile) : file(std::move(settingsFile)) {
    try {
        Open();
    } catch (const DatabaseError& error) {
        if (!error.isFileAtFault || !fs::exists(file)) {
            throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
        }
        BeginAgainFromDamaged(error.what());
    }
}

void SqliteSettings::Open() {
    database.emplace(file);
    values = database->ReadAll();
}

void SqliteSettings::BeginAgainFromDamaged(std::string_view reason) {
    database.reset();
    const std::string aside = FreeNameBeside(file);
    for (const char* suffix : {"-shm", "-wal", ""}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    const bool hadLog = fs::exists(aside + "-wal");
    values = SettingsDatabase::Salvage(aside);
    // Reading made these two if the file had no log of its own; they would only puzzle whoever looks.
    std::error_code ignored;
    if (!hadLog && fs::file_size(aside + "-wal", ignored) == 0) {
        for (const char* suffix : {"-shm", "-wal"}) fs::remove(aside + suffix, ignored);
    }
    database.emplace(file);
    database->Write(SettingsDatabase::Changes(values.begin(), values.end()));
    if (values.empty()) {
        Log::Warning("{} cannot be read ({}); it is kept as {} and a new game begins", file.string(), reason, aside);
    } else {
        Log::Warning("{} is damaged ({}); it is kept as {}, and the {} settings that could be read go on in a new file",
                     file.string(), reason, aside, values.size());
    }
}

void SqliteSettings::Set(const std::string& key, SettingValue value) {
    if (Get(key) == value) return;
    uncommitted[key] = value;
    MemorySettings::Set(key, std::move(value));
}

void SqliteSettings::Delete(const std::string& key) {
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
        uncommitted.clear();
        isFailing = false;
    } catch (const DatabaseError& error) {
        if (!isFailing) Log::Warning("cannot save to {}: {}; trying again", file.string(), error.what());
        isFailing = true;
    }
}
