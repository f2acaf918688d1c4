/*
 * Declares the shared command line options, checks their values and turns the parser's exceptions
 * into an exit status. The checks for the window and the seed throw the parser's own error type,
 * so a bad value ends in the same one-line message as an unknown option.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>
#include <sstream>

namespace {

constexpr int SHORTEST_SIDE = 100;
constexpr int LONGEST_SIDE = 8192;
constexpr int BAD_USAGE = 2;

Vec2 ParseWindowSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0, height = 0;
    char cross = 0;
    stream >> width >> cross >> height;
    // The end of the text is reached only if nothing follows the height, so "1280x720p" is
    // refused. A missing or unreadable number leaves a side at 0 or stops short of the end, and is
    // refused as well.
    if (!stream.eof() || cross != 'x' || std::min(width, height) < SHORTEST_SIDE ||
        std::max(width, height) > LONGEST_SIDE) {
        throw CLI::ValidationError(
            "--window", fmt::format("\"{}\" is not a size like 1280x720, with sides from {} to {}", text, SHORTEST_SIDE,
                                    LONGEST_SIDE));
    }
    return Vec2(width, height);
}

/// Unlike the parser's own, refuses a sign and numbers too large rather than wrapping them round.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // "12a" parses as 12 but stops before the end, which the comparison of `end` catches.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw CLI::ValidationError("--seed", fmt::format("\"{}\" is not a whole number from 0 to {}", text,
                                                         std::numeric_limits<std::uint64_t>::max()));
    }
    return seed;
}

}  // namespace

// The parser keeps references to these fields and callbacks that hold `this`, so the object must
// stay in place until parsing is done.
void Options::AddTo(CLI::App& program) {
    const auto setWindow = [this](const std::string& text) { window = ParseWindowSize(text); };
    program.add_option("--data-dir", dataFolder, "Where the game is saved")->type_name("DIR");
    program.add_option("--config", configurationFile, "A JSON file of links and keys for the online services")
        ->type_name("FILE")
        ->envname("PANTRY_BLOOM_CONFIG");
    program.add_option_function<std::string>("--window", setWindow, "The window's size")->type_name("WxH");
    const auto setSeed = [this](const std::string& text) { seed = ParseSeed(text); };
    program.add_option_function<std::string>("--seed", setSeed, "Makes the game's luck repeatable")->type_name("N");
    program.add_flag("--developer", developer, "Switches on the developer's keys and panels");
    program.add_flag("--verbose", verbose, "Shows the console lines");
    program.set_version_flag("--version", program.get_name() + " " PANTRY_BLOOM_VERSION);
}

// Adds to the description the option already has, so that must be set first, and a second call
// would add a second range. Limits of 1 and 3 add "(1 to 3)"; 1 with no upper bound adds "(at
// least 1)".
CLI::Option* Bound(CLI::Option* option, int low, int high) {
    const std::string range =
        high == std::numeric_limits<int>::max() ? fmt::format("at least {}", low) : fmt::format("{} to {}", low, high);
    return option->check(CLI::Range(low, high).description(""))
        ->type_name("N")
        ->description(fmt::format("{} ({})", option->get_description(), range));
}

std::optional<int> ParseCommandLine(CLI::App& program, int count, char** arguments) {
    try {
        program.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions too. Their type derives from
        // `ParseError`, so it has to be caught first or they would be reported as bad usage.
        return program.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        return BAD_USAGE;
    }
}
