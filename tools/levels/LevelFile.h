#pragma once

#include <filesystem>

#include "driver/shifts/ShiftSheet.h"
#include "levels/data/TutorialOccasions.h"

/// Writes `<region>-<level>-<shift>.json`, with a line for each order.
void WriteLevelFile(const std::filesystem::path& folder, ShiftNumber number, const ShiftSheet& sheet);
