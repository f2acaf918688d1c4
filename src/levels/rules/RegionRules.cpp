// The rules of the region table: its sizes, its keys, and the map's path through it.

#include <fmt/format.h>

#include <map>

#include "engine/content/Resources.h"
#include "levels/data/RegionDataObject.h"
#include "levels/map/RegionLayerData.h"
#include "levels/rules/CheckedShift.h"

namespace {

/// The shift that wins the key, for the levels of region 0 on which tutorials rely.
const std::map<int, int> FIXED_KEYS = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {11, 1}};
/// The region's last gift box stands beyond its last level.
constexpr int SPARE_PATH_POINTS = 2;

// Regions are counted from 0 in the message, while the levels named in the problem are counted
// from 1.
void ReportTable(ContentCheck& check, int region, const std::string& problem) {
    check.Report(RegionDataObject::PATH, fmt::format("region {}: {}", region, problem));
}

void CheckLevels(ContentCheck& check, int region, const std::vector<LevelData>& levels) {
    int levelNo = 0;
    for (const LevelData& level : levels) {
        ++levelNo;
        // ticketOnIndex counts from 0 and shifts from 1: an index of 1 means shift 2, and -1 gives
        // 0, which the range test below reports.
        const int keyShift = level.ticketOnIndex + 1;
        if (std::ssize(level.subLevelData) != SHIFTS_PER_LEVEL || keyShift < 1 || keyShift > SHIFTS_PER_LEVEL) {
            ReportTable(check, region, fmt::format("level {} needs three shifts, and its key on one of them", levelNo));
        }
        // The test for the entry comes first, because at() would throw for a level without one,
        // such as 8. Level 6 must have its key on shift 2, so its ticketOnIndex must be 1.
        if (region == 0 && FIXED_KEYS.contains(levelNo) && keyShift != FIXED_KEYS.at(levelNo)) {
            ReportTable(check, region,
                        fmt::format("level {} must have its key on shift {}", levelNo, FIXED_KEYS.at(levelNo)));
        }
    }
}

void CheckRestaurants(ContentCheck& check, int region, const RestaurantConfigHolder& holder, int levelCount) {
    const int restaurants = static_cast<int>(holder.levelsPerRestaurant.size());
    // Given the size of the list as index, LevelsBefore adds up all the runs: 10, 20 and 10 serve
    // 40 levels. The configs must match the runs in number, as both are indexed by restaurant.
    if (std::ssize(holder.configs) != restaurants || holder.LevelsBefore(restaurants) != levelCount) {
        ReportTable(check, region, fmt::format("its restaurants must serve its {} levels", levelCount));
    }
    const std::string mapPath = "Regions/" + holder.regionName;
    const auto map = check.resources.Find<RegionLayerData>(mapPath);
    // A map that the lookup does not find is passed over. With 40 levels, the path needs at least
    // 42 points.
    if (map && std::ssize(map->pathHolder->pathPoints) < levelCount + SPARE_PATH_POINTS) {
        check.Report(mapPath,
                     fmt::format("pathPoints: {} levels need {} points", levelCount, levelCount + SPARE_PATH_POINTS));
    }
}

void CheckRegions(ContentCheck& check) {
    // From here on the table is known to be among the checked resources, so the next line
    // dereferences it without a test.
    if (!HoldsOwn(check, RegionDataObject::PATH)) return;
    const RegionDataObject& table = *check.resources.Load<RegionDataObject>(RegionDataObject::PATH);
    const auto& holders =
        check.resources.Load<RestaurantConfigData>(RestaurantConfigData::PATH)->restaurantConfigsPerRegion;
    const std::vector<Region>& regions = table.defaultDataAsset.regions;
    // The loop below uses one index for the regions, levelsPerRegion and the holders. If their
    // sizes differ, the check ends here, since the loop would read past the shortest.
    if (std::ssize(regions) != table.numberOfRegions || regions.size() != table.levelsPerRegion.size() ||
        regions.size() != holders.size()) {
        return check.Report(RegionDataObject::PATH, "the tables disagree on the number of regions");
    }
    for (int region = 0; region < table.numberOfRegions; ++region) {
        const int levelCount = table.levelsPerRegion[region];
        // In segments of ten, 40 levels pass and 45 do not, even if the table holds 45. Both
        // failures share one message.
        if (std::ssize(regions[region].levelsData) != levelCount || levelCount % LEVELS_PER_SEGMENT != 0) {
            ReportTable(check, region, "levelsPerRegion must be its number of levels, and a multiple of ten");
        }
        CheckLevels(check, region, regions[region].levelsData);
        CheckRestaurants(check, region, holders[region], levelCount);
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckRegions);
