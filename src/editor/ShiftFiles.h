#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "levels/data/TutorialOccasions.h"

class LevelConfig;
class RestaurantConfig;
class SceneObject;

/// The name of a shift in the region table and of its file, as "0-12-2".
std::string ShiftName(ShiftNumber number);
std::string ShiftFileName(ShiftNumber number);
/// The shift of the region table that bears this name; none for any other name.
std::optional<ShiftNumber> FindTableShift(const std::string& name);
/// The restaurant that the region table gives the shift's level, and its place among its region's restaurants.
const RestaurantConfig& RestaurantOf(ShiftNumber number);
int RestaurantIndexOf(ShiftNumber number);

/// Reads a shift's file into a configuration of its own, below a switched-off object that the caller destroys. Throws a
/// `ContentError` when the file cannot be read as a shift.
LevelConfig& ReadShiftFile(const std::filesystem::path& file);
/// Writes the file whole under a temporary name beside it, a file made anew that no link leads astray, and then puts
/// it in place, so that the old one stays whole until the new one is. Throws a `std::runtime_error` when it cannot.
void ReplaceFile(const std::filesystem::path& file, const std::string& text);

/// The list in a folder of level files of the shifts that the level editor has saved, which the drafter leaves alone.
constexpr const char* EDITED_LIST = "edited.txt";
std::set<std::string> ReadEditedShifts(const std::filesystem::path& folder);
void MarkEdited(const std::filesystem::path& folder, const std::string& name);
