#include "driver/Checks.h"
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
    void ChooseNextRegion() {
        game.ScrollTo(LevelSelectionView::Current().regionLayerData->newWorld->Object());
        game.Choose("Next Region");
    }

    /// Drags the map by a third of the screen, starting on the object.
    void DragFrom(std::string_view name, float pixels) {
        const Vec2 from = game.PointOf(game.Find(name));
        game.Drag(from, from + Vec2(pixels, 0));
        game.Wait(1);
    }

    void ChooseFromList(const char* region) {
        game.Choose("HUD/Regions");
        game.AwaitLoading();
        game.Choose(region);
        game.AwaitLoading();
    }

    static std::string_view MapShown() { return LevelSelectionView::Current().regionLayerData->Object().name; }

    MapGame game;
};

TEST_F(RegionSwitch, MissingKeysBarTheWayAndTheListRefusesAClosedRegion) {
    game.OpenMap(MapPlayer::After(7));
    ChooseNextRegion();
    EXPECT_EQ(game.TextOf("Region Keys Popup/Collected"), "7");
    EXPECT_EQ(game.TextOf("Region Keys Popup/Total"), "90");
    game.Choose("Region Keys Popup/Find");
    EXPECT_TRUE(game.Shows("Level 8 - 1"));
    game.Choose("Level Popup/Close");

    ChooseFromList("Spice Coast");
    EXPECT_EQ(Scenes::Current(), 4);
    EXPECT_TRUE(game.IsVisible("Spice Coast/Padlock"));
    EXPECT_EQ(MapProgress::RegionIndex(), 0);
}

TEST_F(RegionSwitch, ADragThatStartsOnASignpostMovesTheMapAndLeadsNowhere) {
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
    EXPECT_EQ(game.TextOf("Level 1"), "91");
    EXPECT_TRUE(game.CanTap("Level 1/Level Button"));
    EXPECT_TRUE(game.IsVisible("Level 2/Locked"));

    game.Choose("Previous Region");
    game.AwaitLoading();
    EXPECT_EQ(MapProgress::RegionIndex(), 0);
    EXPECT_EQ(MapShown(), "old-city");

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

}  // namespace
