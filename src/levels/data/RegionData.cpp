/*
 * Answers which shift comes next and how many keys are won, from the progress held in each
 * `LevelData`. The two counts for a single restaurant also need `RestaurantManager::instance`,
 * which knows how a region's levels are divided.
 */
#include "levels/data/RegionData.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "levels/restaurants/RestaurantManager.h"

void SubLevelData::Describe(Fields& fields) { FIELDS(levelConfigID); }

void LevelData::Describe(Fields& fields) { FIELDS(ticketOnIndex, subLevelIndex, isExtraShift, subLevelData); }

void Region::Describe(Fields& fields) { FIELDS(levelsData); }

void RegionData::Describe(Fields& fields) { FIELDS(regions); }

const SubLevelData& LevelData::NextShift() const {
    const int last = SHIFTS_PER_LEVEL - 1;
    // Progress may run past the last shift: a `subLevelIndex` of 4 gives index 2, as does an extra
    // shift.
    return subLevelData.at(isExtraShift ? last : std::min(subLevelIndex, last));
}

int Region::GetNoOfTicketsCollected() const {
    return static_cast<int>(std::ranges::count_if(levelsData, &LevelData::isTicketCollected));
}

int Region::GetNoOfTicketsToCollectForRestaurant(int restaurantIndex, int regionIndex) const {
    return RestaurantManager::instance->HolderOf(regionIndex).levelsPerRestaurant.at(restaurantIndex);
}

int Region::GetNoOfTicketCollectedInRestaurant(int restaurantIndex, int regionIndex) const {
    const int first = RestaurantManager::instance->HolderOf(regionIndex).LevelsBefore(restaurantIndex);
    const int end = first + GetNoOfTicketsToCollectForRestaurant(restaurantIndex, regionIndex);
    int keys = 0;
    // The restaurant's levels are a run from `first` up to but not including `end`; each won key
    // adds 1.
    for (int level = first; level < end; ++level) keys += levelsData.at(level).isTicketCollected();
    return keys;
}

bool Region::IsAllTicketsCollected() const { return std::ranges::all_of(levelsData, &LevelData::isTicketCollected); }
