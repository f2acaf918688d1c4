#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/helpers/OrderedMap.h"

/// Everything the player owns a count of.
struct ConsumableData {
    int pc = 0;           ///< Gems.
    std::vector<int> sc;  ///< Coins are the first element.
    int lolipop = 0;
    int lolipopStorage = 0;
    int dazzlers = 0;  ///< Modaks.
    int extra30Secs = 0;
    int extra3Cust = 0;
    int secondChance = 0;
    int instantCook = 0;
    int priceDoubler = 0;
    int burnProof = 0;

    void Describe(Fields& fields);
};

/// The progress on one level.
struct LevelDataItem {
    int p = 0;  ///< Shifts won; an extra shift takes it past three.
    int s = 0;  ///< Score.

    void Describe(Fields& fields);
};

/// The progress through one region.
struct RegionProgress {
    static constexpr int LEVELS_PER_SEGMENT = 10;

    int os = 0;    ///< Open segments of the map.
    int cr = 0;    ///< Current restaurant.
    float tp = 0;  ///< The point to which the map is scrolled.

    void Describe(Fields& fields);
};

struct RegionInfo {
    int regionIndex = 0;
    std::vector<RegionProgress> regionProgresses;  ///< One for each region reached.

    void Describe(Fields& fields);
};

struct AchievementDataItem {
    int progressIndex = 0;
    std::vector<bool> isClaimed;

    void Describe(Fields& fields);
};

/// The player's profile. `PlayerManager` sees to it that both optional parts are there once it is loaded.
struct PlayerData {
    int v = 0;
    std::optional<ConsumableData> consumableData;
    OrderedMap<std::string, int> upgradesData;  ///< Kitchen item id to upgrade level.
    std::vector<LevelDataItem> levelData;       ///< Levels with a won shift, through all regions.
    OrderedMap<std::string, AchievementDataItem> achievementData;
    std::optional<RegionInfo> regionInfo;

    void Describe(Fields& fields);
};
