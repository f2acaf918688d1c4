/*
 * Replaces the default logger with a coloured one on standard error, whose sink drops anything
 * below a warning unless `verbose` is set.
 */
#include "app/Console.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

void OpenConsole(bool verbose) {
    const auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(verbose ? spdlog::level::info : spdlog::level::warn);
    console->set_pattern("%^%l%$: %v");
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", console));
}
