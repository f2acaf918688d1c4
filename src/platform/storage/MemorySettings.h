/*
 * Keeps settings in a map in memory, where every change takes effect at once, so Commit has
 * nothing to do.
 */
#pragma once

#include <map>

#include "engine/outside/Settings.h"

/// Settings that last as long as the object does.
class MemorySettings : public Settings {
public:
    std::optional<SettingValue> Get(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(const std::string& key, SettingValue value) override { values[key] = std::move(value); }
    void Delete(const std::string& key) override { values.erase(key); }
    void DeleteAll() override { values.clear(); }
    void Commit() override {}

    // The map itself, not a copy: later changes show through the reference.
    const std::map<std::string, SettingValue>& All() const { return values; }

protected:
    // Derived classes may fill and change this directly, past Set and Delete.
    std::map<std::string, SettingValue> values;
};
