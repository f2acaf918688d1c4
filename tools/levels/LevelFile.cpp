/*
 * Applies a shift's sheet to a fresh level config and writes its text.
 */
#include "levels/LevelFile.h"

#include <fmt/format.h>

#include <fstream>

#include "editor/ShiftFiles.h"
#include "levels/data/LevelFile.h"

void WriteLevelFile(const std::filesystem::path& folder, ShiftNumber number, const ShiftSheet& sheet) {
    LevelConfig config;
    sheet.ApplyTo(config);
    const std::filesystem::path path = folder / ShiftFileName(number);
    std::ofstream file(path);
    file << LevelFileText(config);
    // A file that failed to open is caught here too.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}
