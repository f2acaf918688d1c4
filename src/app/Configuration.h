#pragma once

#include <filesystem>
#include <map>
#include <string>

/// Links, addresses and keys, by name.
using Configuration = std::map<std::string, std::string>;

/// Reads the settings file, a JSON object of texts, unless `file` is empty. The environment overrides it: `storeLink`
/// is PANTRY_BLOOM_STORE_LINK there. Throws for a bad file, with a message that never quotes a value.
Configuration ReadConfiguration(const std::filesystem::path& file);
