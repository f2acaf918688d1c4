// The rules of the table of lessons: each row names a lesson that opens a shift, and a shift that is there. What the
// shift must be like for its lesson is checked with the shift's goal and orders.

#include <fmt/format.h>

#include <memory>

#include "engine/content/Resources.h"
#include "levels/data/RegionDataObject.h"
#include "levels/rules/CheckedShift.h"
#include "tutorials/shift/OpeningTutorial.h"

namespace {

bool OpensAShift(const std::string& tutorial) {
    const ComponentType* type = ComponentType::Named(tutorial);
    return type && dynamic_cast<OpeningTutorial*>(type->create().get());
}

/// The field that names a shift which is not there, and what is missing; none when it is there.
std::optional<std::pair<std::string, std::string>> MissingShift(const TutorialOccasion& row,
                                                                const RegionDataObject* table) {
    const std::vector<Region> none;
    const std::vector<Region>& regions = table ? table->defaultDataAsset.regions : none;
    if (row.region < 0 || row.region >= std::ssize(regions)) {
        return std::pair("region", fmt::format("there is no region {}", row.region));
    }
    const std::vector<LevelData>& levels = regions[row.region].levelsData;
    if (row.level < 1 || row.level > std::ssize(levels)) {
        return std::pair("level", fmt::format("region {} has no level {}", row.region, row.level));
    }
    if (row.shift < 1 || row.shift > std::ssize(levels[row.level - 1].subLevelData)) {
        return std::pair("shift", fmt::format("level {} has no shift {}", row.level, row.shift));
    }
    return std::nullopt;
}

void CheckOccasions(ContentCheck& check) {
    if (!HoldsOwn(check, TutorialOccasions::PATH)) return;
    const auto regions = check.resources.Find<RegionDataObject>(RegionDataObject::PATH);
    for (const TutorialOccasion& row : OccasionsOf(check)) {
        if (!OpensAShift(row.tutorial)) {
            ReportOccasion(check, row, "tutorial", fmt::format("no tutorial \"{}\" opens a shift", row.tutorial));
        }
        if (const auto missing = MissingShift(row, regions)) {
            ReportOccasion(check, row, missing->first, missing->second);
        }
        if (row.isReminder && row.replayKey.empty()) ReportOccasion(check, row, "replayKey", "a reminder needs one");
        if (row.target && !row.openingOrders.empty()) {
            ReportOccasion(check, row, "openingOrders", "a lesson of the first shift with a target serves none");
        }
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckOccasions);
