/*
 * Moves between the regions of the map by signpost and by the region list, and checks that the
 * map, the saved progress and the restaurants agree on where the player is. The fixture holds one
 * game, which each test first brings to a certain progress. ChooseFromList waits for the loading
 * itself; after ChooseNextRegion the test has to claim a gift or wait, depending on what the
 * signpost leads to.
 */
#include "driver/Checks.h"
#include "driver/PreparedPlayer.h"
#include "engine/scene/Scenes.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapGame.h"
#include "levels/map/MapProgress.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/regions/NewWorld.h"
#include "levels/restaurants/RestaurantManager.h"

namespace {

class RegionSwitch : public testing::Test {
protected:
    // Scrolls to the signpost before choosing it. It does not wait for any loading, since the
    // signpost may open the keys popup, a gift or the next region.
    void ChooseNextRegion() {
        game.ScrollTo(LevelSelectionView::Current().regionLayerData->newWorld->Object());
        game.Choose("Next Region");
    }

    /// Drags the map by a third of the screen, starting on the object.
    void DragFrom(std::string_view name, float pixels) {
        const Vec2 from = game.PointOf(game.Find(name));
        game.Drag(from, from + Vec2(pixels, 0));
        // Gives a drag that was wrongly taken for a tap time to show its effect before the caller
        // checks.
        game.Wait(1);
    }

    // Waits twice, once for the list and once for the chosen region. For a closed region the list
    // simply stays.
    void ChooseFromList(const char* region) {
        game.Choose("HUD/Regions");
        game.AwaitLoading();
        game.Choose(region);
        game.AwaitLoading();
    }

    static std::string_view MapShown() { return LevelSelectionView::Current().regionLayerData->Object().name; }

    MapGame game;
};

// With 7 of 90 keys, the first level that lacks its key is 8, so "Find" must open its first shift.
TEST_F(RegionSwitch, MissingKeysBarTheWayAndTheListRefusesAClosedRegion) {
    game.OpenMap(MapPlayer::After(7));
    ChooseNextRegion();
    EXPECT_EQ(game.TextOf("Region Keys Popup/Collected"), "7");
    EXPECT_EQ(game.TextOf("Region Keys Popup/Total"), "90");
    game.Choose("Region Keys Popup/Find");
    EXPECT_TRUE(game.Shows("Level 8 - 1"));
    game.Choose("Level Popup/Close");

    ChooseFromList("Spice Coast");
    // Still the scene of the list: the closed region was not entered.
    EXPECT_EQ(Scenes::Current(), 4);
    EXPECT_TRUE(game.IsVisible("Spice Coast/Padlock"));
    EXPECT_EQ(MapProgress::RegionIndex(), 0);
}

TEST_F(RegionSwitch, ADragThatStartsOnASignpostMovesTheMapAndLeadsNowhere) {
    // All 90 keys are there, so a real tap on the signpost would bring the gift. That makes a drag
    // mistaken for a tap visible.
    game.OpenMap(MapPlayer::After(90, 9, 3));
    game.ScrollTo(LevelSelectionView::Current().regionLayerData->newWorld->Object());
    const float before = game.Find("Next Region").Position().x;
    DragFrom("Next Region", 640);
    EXPECT_GT(game.Find("Next Region").Position().x, before);
    EXPECT_FALSE(game.IsVisible("Gift Screen"));
    EXPECT_EQ(MapProgress::OpenRegionCount(), 1);

    ChooseNextRegion();
    game.ClaimGift();
    game.AwaitLoading();
    DragFrom("Previous Region", -640);
    EXPECT_EQ(MapProgress::RegionIndex(), 1);
    EXPECT_EQ(Scenes::Current(), 1);
    // The index and the scene could still be the old ones while a change is under way, so loading
    // is ruled out too.
    EXPECT_FALSE(IsLoading());
}

TEST_F(RegionSwitch, TheLastGiftLeadsOnAndEveryWayBackAndForthKeepsOneRecordARegion) {
    game.OpenMap(MapPlayer::After(90, 9, 3));
    ChooseNextRegion();
    game.ClaimGift();
    game.AwaitLoading();
    EXPECT_EQ(MapProgress::RegionIndex(), 1);
    EXPECT_EQ(MapShown(), "spice-coast");
    EXPECT_EQ(game.Progress().os, 1);
    EXPECT_EQ(RestaurantManager::instance->regionIndex, 1);
    // Object names start again at "Level 1" in each region, but the labels run on: after the 90
    // levels of the first region comes 91.
    EXPECT_EQ(game.TextOf("Level 1"), "91");
    EXPECT_TRUE(game.CanTap("Level 1/Level Button"));
    EXPECT_TRUE(game.IsVisible("Level 2/Locked"));

    game.Choose("Previous Region");
    game.AwaitLoading();
    EXPECT_EQ(MapProgress::RegionIndex(), 0);
    EXPECT_EQ(MapShown(), "old-city");

    // The gift was claimed the first time, so the signpost now leads straight on, and the count of
    // open regions must stay at 2.
    ChooseNextRegion();
    game.AwaitLoading();
    EXPECT_EQ(MapProgress::RegionIndex(), 1);
    EXPECT_EQ(MapProgress::OpenRegionCount(), 2);

    ChooseFromList("Old City");
    EXPECT_EQ(Scenes::Current(), 1);
    EXPECT_EQ(MapShown(), "old-city");
    EXPECT_EQ(RestaurantManager::instance->regionIndex, 0);
    EXPECT_EQ(RestaurantManager::instance->currentRestaurantNo, 3);
}

TEST_F(RegionSwitch, TheCoastLeadsOnToTheNightMarketAndTheMarketBack) {
    // The second region's record is made by hand before the map is entered. The index is set
    // before the progress, because SetRegionProgressData names no region.
    game.Prepare(MapPlayer::After(190, 9, 3));
    LevelManager::instance->AddDataToRegionProgress();
    LevelManager::instance->SetRegionIndex(1);
    LevelManager::instance->SetRegionProgressData(10, 2);
    game.EnterMap();
    ASSERT_EQ(MapShown(), "spice-coast");
    ChooseNextRegion();
    game.ClaimGift();
    game.AwaitLoading();
    EXPECT_EQ(MapProgress::RegionIndex(), 2);
    EXPECT_EQ(MapShown(), "night-market");
    EXPECT_EQ(game.Progress().os, 1);
    EXPECT_EQ(RestaurantManager::instance->regionIndex, 2);
    // 90 levels in the first region and 100 in the second put 191 on the first level of the third.
    EXPECT_EQ(game.TextOf("Level 1"), "191");
    EXPECT_TRUE(game.CanTap("Level 1/Level Button"));
    EXPECT_TRUE(game.IsVisible("Level 2/Locked"));

    game.ScrollTo(game.Find("Previous Region"));
    game.Choose("Previous Region");
    game.AwaitLoading();
    EXPECT_EQ(MapShown(), "spice-coast");
    ChooseFromList("Night Market");
    EXPECT_EQ(MapShown(), "night-market");
    EXPECT_EQ(MapProgress::OpenRegionCount(), 3);
}

TEST_F(RegionSwitch, ADamagedRegionRecordIsRebuiltFromTheLevelsWonAndKeepsWhatReads) {
    // At the night market's tenth level, with one shift of it won: 598 shifts in all.
    struct Case {
        // The JSON to store as the region record. An empty string leaves the whole field out.
        std::string regionInfo;
        /// The old city's record, as read or as rebuilt: all nine segments open, and at its last restaurant.
        RegionProgress oldCity;
        // Whether a copy of the stored text is expected under PLAYER_DATA_PREFS_DAMAGED. A null or
        // absent record is no damage.
        bool isDamage = true;
    };
    // A record with 8 and 1 differs from the 9 and 3 that a rebuild gives, so the last two rows
    // prove that a readable record is kept even when the ones after it are missing or broken.
    const Case cases[] = {
        {"null", {.os = 9, .cr = 3}, false},
        {"", {.os = 9, .cr = 3}, false},
        {R"({"regionIndex":2,"regionProgresses":[]})", {.os = 9, .cr = 3}},
        {R"({"regionIndex":2,"regionProgresses":null})", {.os = 9, .cr = 3}},
        {R"({"regionIndex":2,"regionProgresses":[{"os":8,"cr":1,"tp":0.0}]})", {.os = 8, .cr = 1}},
        {R"({"regionIndex":2,"regionProgresses":[{"os":8,"cr":1,"tp":0.0},{"os":"seven"}]})", {.os = 8, .cr = 1}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.regionInfo);
        PreparedPlayer{.level = 200, .shiftsWon = 1, .knowsEverything = true}.Launch(game);
        game.WaitFor("Play");
        // The stored text is changed only while the game is stopped, so that the running game
        // cannot save over it.
        game.Quit();
        std::string stored = *game.StoredText("PLAYER_DATA_PREFS");
        // Cuts from the field to the end of the text and closes the object again, which relies on
        // regionInfo being the last field. For "null" the text then ends in `,"regionInfo":null}`,
        // for the empty row just in `}`. If the field is not found, replace throws.
        stored.replace(stored.find(R"(,"regionInfo":)"), std::string::npos,
                       (row.regionInfo.empty() ? "" : R"(,"regionInfo":)" + row.regionInfo) + "}");
        game.Stored().Set("PLAYER_DATA_PREFS", stored);

        game.Restart();
        game.WaitFor("Play");
        game.EnterMap();
        EXPECT_EQ(MapShown(), "night-market");
        EXPECT_EQ(MapProgress::OpenRegionCount(), 3);
        EXPECT_EQ(game.StoredText("PLAYER_DATA_PREFS_DAMAGED").has_value(), row.isDamage);
        EXPECT_EQ(MapProgress::ProgressOf(0).os, row.oldCity.os);
        EXPECT_EQ(MapProgress::ProgressOf(0).cr, row.oldCity.cr);
        EXPECT_EQ(game.Progress().os, 1);
        EXPECT_TRUE(game.CanTap("Level 10/Level Button"));

        // Visits all three regions by list and signpost, since a rebuilt record must also serve to
        // travel with.
        ChooseFromList("Spice Coast");
        EXPECT_EQ(MapShown(), "spice-coast");
        ChooseNextRegion();
        game.AwaitLoading();
        EXPECT_EQ(MapShown(), "night-market");
        ChooseFromList("Old City");
        EXPECT_EQ(MapShown(), "old-city");
        ChooseFromList("Night Market");
        EXPECT_EQ(MapShown(), "night-market");
    }
}

}  // namespace
