/*
 * Hands each line to spdlog's default logger; the table of levels must keep the order of `Level`.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

void Log::Write(Level level, std::string_view line) {
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    spdlog::default_logger_raw()->log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}
