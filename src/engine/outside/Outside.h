#pragma once

#include <cstdint>
#include <map>
#include <string>

class AdService;
class Bucket;
class Calendar;
class Device;
class Glyphs;
class Http;
class PackageFolder;
class Pictures;
class ResourceSource;
class Settings;
class Speaker;
class Store;

/// Everything that reaches the game from outside. Whoever runs the engine supplies it, and keeps it alive meanwhile.
struct Outside {
    /// That of the running engine.
    static Outside& Get();

    const ResourceSource* resources = nullptr;
    Settings* settings = nullptr;
    Speaker* speaker = nullptr;
    Glyphs* glyphs = nullptr;
    Calendar* calendar = nullptr;
    Device* device = nullptr;
    Store* store = nullptr;
    AdService* ads = nullptr;
    Http* http = nullptr;
    Bucket* bucket = nullptr;
    PackageFolder* packages = nullptr;
    const Pictures* pictures = nullptr;

    std::string dataFolder;
    std::string version;
    /// The settings file and environment: links, addresses and keys, by name.
    std::map<std::string, std::string> configuration;
    std::uint64_t seed = 0;
    bool developer = false;

    /// Empty when the configuration has no such entry.
    std::string Configured(const std::string& name) const {
        return configuration.contains(name) ? configuration.at(name) : std::string();
    }
};
