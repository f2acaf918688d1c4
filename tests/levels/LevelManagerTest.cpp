/*
 * Checks the tables that the level and restaurant managers derive from stored progress: the last
 * open level, the keys, the extra shifts and the restaurant a level belongs to. Most tests write a
 * list of shifts won, reload, and read the rebuilt table.
 */
#include "levels/LevelManager.h"

#include "engine/content/Json.h"
#include "framework/profile/PlayerManager.h"
#include "levels/restaurants/RestaurantManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Replaces the whole stored progress, one entry per level from level 1 on. The reload at the end
// is what carries it into the table.
void SetShiftsWon(const std::vector<int>& perLevel) {
    std::vector<LevelDataItem>& stored = PlayerManager::instance->playerData.levelData;
    stored.clear();
    for (const int won : perLevel) stored.push_back({.p = won});
    LevelManager::instance->LoadData();
}

// Returns positions counted from 0, so a 9 in the list means level 10.
std::vector<int> ExtraShiftLevels() {
    std::vector<int> marked;
    const std::vector<LevelData>& levels = LevelManager::instance->CurrentRegion().levelsData;
    for (int index = 0; index < std::ssize(levels); ++index) {
        if (levels[index].isExtraShift) marked.push_back(index);
    }
    return marked;
}

TEST_F(GameTest, TheTableFollowsTheStoredProgress) {
    struct Case {
        std::vector<int> shiftsWon;
        int lastLevelNo, keysOfFirstRestaurant;
    };
    game.Start();
    const LevelManager& levels = *LevelManager::instance;
    // The last level is the one after those with progress: seven entries give 8, and none gives 1.
    // With 90 entries it stays at 90, the end of the table.
    for (const Case& c : {
             Case{std::vector(90, 4), 90, 10},
             Case{std::vector(89, 3), 90, 10},
             Case{{1, 1, 1, 1, 1, 1, 2}, 8, 6},
             Case{{}, 1, 0},
         }) {
        SetShiftsWon(c.shiftsWon);
        EXPECT_EQ(levels.GetLastLevelNo(), c.lastLevelNo);
        EXPECT_EQ(levels.CurrentRegion().GetNoOfTicketCollectedInRestaurant(0, 0), c.keysOfFirstRestaurant);
    }
}

TEST_F(GameTest, TheTablesPrinterPutsTheWholeTableOnTheClipboard) {
    game.Start();
    const RegionDataObject& table = *LevelManager::instance->regionDataObject;
    table.PrintData();
    EXPECT_FALSE(table.regionData.regions.empty());
    EXPECT_EQ(game.device.clipboard, ToJson(table.regionData));
}

TEST_F(GameTest, ASegmentWithAllItsKeysKeepsOneExtraShift) {
    game.Start();
    // The sixth level has only one shift won, so the first ten levels lack keys and no extra shift
    // may appear.
    SetShiftsWon({3, 3, 3, 3, 3, 1, 3, 3, 3, 3});
    EXPECT_THAT(ExtraShiftLevels(), IsEmpty());

    // 400 is no position within a segment of ten levels, so the stored pick has to be replaced.
    game.Stored().Set("PART_PREF0", std::int64_t{400});
    // Nineteen finished levels complete the first ten but leave the second ten one short, so
    // exactly one extra shift is due.
    SetShiftsWon(std::vector(19, 3));
    const int pick = game.StoredInt("PART_PREF0").value();
    EXPECT_LT(pick, 10) << "a damaged pick is drawn again";
    // Loading again must keep the stored pick and must not draw another or mark a second level.
    for (int opening = 0; opening < 5; ++opening) LevelManager::instance->LoadData();
    EXPECT_THAT(ExtraShiftLevels(), ElementsAre(pick));
}

TEST_F(GameTest, ALevelBelongsToTheFirstRestaurantThatReachesIt) {
    struct Case {
        int levelNo, index;
        const char* selected;
    };
    game.Start();
    RestaurantManager& restaurants = *RestaurantManager::instance;
    // Levels 10 and 11 lie on either side of a border between restaurants. Past the last level the
    // two results part: 91 moves the index on to 4, while the selected restaurant stays
    // "ice-cream".
    for (const Case& c :
         {Case{10, 0, "pani-puri"}, Case{11, 1, "vada-pav"}, Case{90, 3, "ice-cream"}, Case{91, 4, "ice-cream"}}) {
        restaurants.SetRestaurantConfig(c.levelNo);
        restaurants.LoadCurrentRestaurantIndex(0, c.levelNo);
        EXPECT_EQ(restaurants.GetRestaurantID(), c.selected);
        EXPECT_EQ(restaurants.currentRestaurantNo, c.index);
    }
}

}  // namespace
