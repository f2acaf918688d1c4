#pragma once

#include <vector>

#include "framework/profile/PlayerData.h"

/// How a profile relates to the game's regions and restaurants.
class ProfileRules {
public:
    static constexpr int MAX_UPGRADE_LEVEL = 2;
    static constexpr int SHIFTS_PER_LEVEL = 3;

    /// Takes, for each region, the level count of each of its restaurants, and for each level through all regions the
    /// shift that wins its key; a level left out has its key on its last shift.
    explicit ProfileRules(std::vector<std::vector<int>> levelsPerRestaurant, std::vector<int> keyShifts = {});

    int TotalLevels() const;

    /// The region progress of a profile that has none yet and lists so many levels: every region before that of the
    /// last level listed is finished.
    RegionInfo RegionInfoFromLevels(int levelCount) const;

    /// The region progress of a player who has won every shift of so many levels.
    RegionInfo RegionInfoAfterWinning(int levelsWon) const;

    /// Changes whatever points outside the tables to the nearest thing that exists, and tells whether anything did.
    /// A level holds three shifts won, and more only by extra shifts, which its group of ten levels offers once each
    /// of them has its key.
    bool BringInside(PlayerData& profile) const;

    /// No count is below 0; a negative lollipop storage becomes the first one. Tells whether anything had to change.
    static bool BringCountsInside(ConsumableData& owned, int firstStorage);

private:
    int RegionCount() const;
    int LevelCount(int region) const;
    int SegmentCount(int region) const;
    int LastRestaurant(int region) const;
    int RestaurantReaching(int region, int levelNo) const;
    /// With every region before that of the level finished; the restaurant is the one reaching so many levels past it.
    RegionInfo RegionInfoAt(int levelIndex, int restaurantLead) const;
    bool BringInside(RegionInfo& info) const;
    /// The most shifts that the listed level can have won.
    int MostShiftsWon(const std::vector<LevelDataItem>& levels, int level) const;

    std::vector<std::vector<int>> levelsPerRestaurant;
    std::vector<int> keyShifts;
};
