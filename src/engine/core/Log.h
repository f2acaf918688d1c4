#pragma once

#include <fmt/core.h>

#include <string_view>

/// The console: lines go to the default logger of spdlog.
namespace Log {

enum class Level { INFO, WARNING, ERROR };

void Write(Level level, std::string_view line);

/// Shown under --verbose only.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
}

/// Something outside the game went wrong, and the game copes.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

/// A developer's mistake. It fails any test that meets it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
