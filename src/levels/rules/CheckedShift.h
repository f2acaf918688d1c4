#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"
#include "levels/data/LevelConfig.h"
#include "levels/data/TutorialOccasions.h"
#include "levels/restaurants/RestaurantConfig.h"

/// A shift of the region table under a content check.
struct CheckedShift {
    ContentCheck& check;
    ShiftNumber number;
    const RestaurantConfig& restaurant;
    std::string path;
    const LevelConfig& config;

    using RestaurantFilter = std::function<bool(const RestaurantConfig&)>;

    /// Every shift that has a file and a restaurant; none where the resources have no region table. With a filter,
    /// only the shifts of the restaurants that it keeps, and only their files are read.
    static std::vector<CheckedShift> All(ContentCheck& check, const RestaurantFilter& keeps = {});

    /// Reports the problem against the shift's file unless the rule is kept.
    void Require(bool isKept, const std::string& problem) const {
        if (!isKept) check.Report(path, problem);
    }
};

/// The rows of the table of lessons; none where the resources have no such table.
const std::vector<TutorialOccasion>& OccasionsOf(ContentCheck& check);

/// Reports a problem with one field of a row of the table of lessons.
void ReportOccasion(ContentCheck& check, const TutorialOccasion& row, const std::string& field,
                    const std::string& problem);

class FoodData;
class FoodItem;

/// The rules for a shift's target, limit, special rule and pace.
void CheckShiftGoal(const CheckedShift& shift);
/// The rules for what a shift orders, against its restaurant's menu.
void CheckShiftOrders(const CheckedShift& shift, const FoodData& menu);
/// Why the shift may not order the dish by that recipe, in the rules' words, as "Eggs opens at level 6"; none when it
/// may.
std::vector<std::string> WhyNotOrdered(const std::vector<TutorialOccasion>& occasions, const FoodItem& dish, int recipe,
                                       ShiftNumber number);

/// Whether the document is among the checked resources themselves, and not among those they fall back on.
bool HoldsOwn(const ContentCheck& check, const std::string& path);
