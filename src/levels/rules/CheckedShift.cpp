/*
 * Gathers the shifts that the content rules go through, and holds the lookups and reports that
 * those rules share. All joins the region table and the restaurant table by region index;
 * AddRegion then numbers the levels and shifts, finds each level's restaurant and reads the
 * shift's file. The results hold references to the check, the restaurant and the config, so they
 * must not outlive them.
 */
#include "levels/rules/CheckedShift.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Resources.h"
#include "levels/data/RegionDataObject.h"

namespace {

void AddRegion(ContentCheck& check, int region, const Region& table, const RestaurantConfigHolder& holder,
               const CheckedShift::RestaurantFilter& keeps, std::vector<CheckedShift>& shifts) {
    int levelNo = 0;
    for (const LevelData& level : table.levelsData) {
        const int restaurant = holder.RestaurantOfLevel(++levelNo);
        // Level numbers rise, so once one lies beyond the last restaurant, all later ones do too.
        if (restaurant >= std::ssize(holder.configs)) return;
        // The filter comes before the lookup of files, so those of a skipped restaurant are not
        // read. The level has been counted by then, which keeps later numbers right.
        if (keeps && !keeps(*holder.configs[restaurant])) continue;
        int shiftNo = 0;
        for (const SubLevelData& shift : level.subLevelData) {
            // A shift without a file is counted as well: when the second of three is missing, the
            // list holds shifts 1 and 3.
            const ShiftNumber number{region, levelNo, ++shiftNo};
            const std::string path = LevelConfig::PathOf(shift.levelConfigID);
            const auto config = check.resources.Find<LevelConfig>(path);
            if (config) shifts.push_back({check, number, *holder.configs[restaurant], path, *config});
        }
    }
}

}  // namespace

std::vector<CheckedShift> CheckedShift::All(ContentCheck& check, const RestaurantFilter& keeps) {
    const auto table = check.resources.Find<RegionDataObject>(RegionDataObject::PATH);
    const auto restaurants = check.resources.Find<RestaurantConfigData>(RestaurantConfigData::PATH);
    if (!table || !restaurants) return {};

    std::vector<CheckedShift> shifts;
    const std::vector<Region>& regions = table->defaultDataAsset.regions;
    const std::vector<RestaurantConfigHolder>& holders = restaurants->restaurantConfigsPerRegion;
    // A region that only one of the tables has is passed over.
    for (int region = 0; region < std::min(std::ssize(regions), std::ssize(holders)); ++region) {
        AddRegion(check, region, regions[region], holders[region], keeps, shifts);
    }
    return shifts;
}

const std::vector<TutorialOccasion>& OccasionsOf(ContentCheck& check) {
    // Static, because the function returns a reference, and without a table there is no other list
    // to refer to.
    static const std::vector<TutorialOccasion> NONE;
    const auto table = check.resources.Find<TutorialOccasions>(TutorialOccasions::PATH);
    return table ? table->occasions : NONE;
}

// The row's index is taken from its address, so it must be an element of the loaded table's own
// list, as OccasionsOf hands it out, and not a copy.
void ReportOccasion(ContentCheck& check, const TutorialOccasion& row, const std::string& field,
                    const std::string& problem) {
    const TutorialOccasions& table = *check.resources.Load<TutorialOccasions>(TutorialOccasions::PATH);
    const std::vector<TutorialOccasion>& rows = table.occasions;
    check.Report(TutorialOccasions::PATH, fmt::format("{}: TutorialOccasions.occasions[{}].{}: {}", table.Object().name,
                                                      &row - rows.data(), field, problem));
}

bool HoldsOwn(const ContentCheck& check, const std::string& path) {
    const std::vector<std::string> documents = check.resources.Documents(path);
    // Only an exact match of the whole path counts.
    return std::ranges::find(documents, path) != documents.end();
}
