#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

using SettingValue = std::variant<std::int64_t, double, std::string>;

/// The player's stored key-value settings. A write is readable at once and is made durable by the next commit.
class Settings {
public:
    virtual ~Settings() = default;

    virtual std::optional<SettingValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, SettingValue value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    /// Stores all writes since the last commit, or none of them. Called at the end of every frame.
    virtual void Commit() = 0;
};
