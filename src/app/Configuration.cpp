/*
 * Gathers the links and keys by name, first from an optional JSON file and then from environment
 * variables, which win. The file is checked strictly: an unknown name or a value that is not a
 * string stops the reading with an exception that names the file.
 */
#include "app/Configuration.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

constexpr std::array<std::string_view, 8> NAMES{
    "adKey", "bucketAccessKey", "bucketLink", "bucketRegion", "bucketSecretKey", "probeLink", "serverLink", "storeLink",
};

// Puts an underscore before each capital and raises every letter, so `adKey` becomes
// PANTRY_BLOOM_AD_KEY.
std::string VariableFor(std::string_view name) {
    std::string variable = "PANTRY_BLOOM_";
    for (const char letter : name) {
        if (std::isupper(letter)) variable += '_';
        variable += static_cast<char>(std::toupper(letter));
    }
    return variable;
}

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("settings file {}: {}", file.string(), reason));
}

nlohmann::json Parse(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Opening a directory as a stream can succeed on some systems, so that is asked separately.
    if (!stream || std::filesystem::is_directory(file)) Refuse(file, "cannot be read");
    // The parser's own messages quote the text, which may be a key.
    nlohmann::json json = nlohmann::json::parse(stream, nullptr, false);
    // With exceptions off, bad syntax gives a discarded value, which is no object either and so is
    // refused here.
    if (!json.is_object()) Refuse(file, "is not a JSON object");
    return json;
}

Configuration ReadFile(const std::filesystem::path& file) {
    Configuration configuration;
    const nlohmann::json json = Parse(file);
    for (const auto& [name, value] : json.items()) {
        if (std::ranges::count(NAMES, name) == 0) {
            Refuse(file, fmt::format("no setting \"{}\"; there are {}", name, fmt::join(NAMES, ", ")));
        }
        if (!value.is_string()) Refuse(file, fmt::format("\"{}\" must be a text", name));
        configuration[name] = value.get<std::string>();
    }
    return configuration;
}

}  // namespace

Configuration ReadConfiguration(const std::filesystem::path& file) {
    Configuration configuration = file.empty() ? Configuration{} : ReadFile(file);
    for (const std::string_view name : NAMES) {
        const char* value = std::getenv(VariableFor(name).c_str());
        // A variable that is set but empty counts as unset, so it cannot blank out a value from
        // the file.
        if (value && *value) configuration[std::string(name)] = value;
    }
    return configuration;
}
