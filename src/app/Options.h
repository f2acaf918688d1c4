#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

/// The command line that the game and the playtest program share.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path configurationFile;
    std::optional<Vec2> window;
    std::optional<std::uint64_t> seed;
    bool fullScreen = false;
    bool developer = false;
    bool verbose = false;

    /// Lets `program` fill in all of these but `fullScreen`.
    void AddTo(CLI::App& program);
};

/// An exit status when there is nothing more to do: help was printed, or one line about a bad option.
std::optional<int> ParseCommandLine(CLI::App& program, int count, char** arguments);

/// Lets `option` take a whole number from `low` to `high` (no bound above by default), and says so in its help as
/// words after its description: the parser's own check would show itself as a second type, "INT:INT in [1 - 3]".
CLI::Option* Bound(CLI::Option* option, int low, int high = std::numeric_limits<int>::max());
