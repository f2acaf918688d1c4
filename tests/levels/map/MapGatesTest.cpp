/*
 * Plays through the locks, gift boxes and closed restaurants of the map, with keys missing and
 * with all of them in. Most tests open the map at a given progress, choose the gate and then
 * compare the popup, the coins or the saved progress with what that gate should bring. A gate is
 * chosen by scrolling to it first, so the map is usually already scrolled when the popup opens.
 */
#include "economy/lives/EnergyManager.h"
#include "engine/ui/Image.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapGame.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/buttons/UpgradeButton.h"
#include "levels/map/gifts/RestaurantCompleteRewardData.h"
#include "services/ads/HouseAds.h"

namespace {

// Reads the expected amount from the game's own reward data, so a changed gift needs no change
// here. The coins must stay the first reward of the gift, and a map must be open.
int CoinsInGift(int restaurant) {
    RestaurantCompleteRewardData& gifts = *LevelSelectionView::Current().restaurantCompleteRewardData;
    return gifts.Gift(0, restaurant).eachrestaurantRewardDatas[0].quentity;
}

TEST(MapGates, WithKeysMissingFindBringsTheirLevelIntoViewOnAScrolledMap) {
    for (const int level : {2, 9}) {
        MapGame game;
        game.OpenMap(MapPlayer::After(level - 1));
        game.ChooseGate();
        EXPECT_EQ(game.TextOf("Find Popup/Collected"), std::to_string(level - 1));

        game.Choose("Find Popup/Find");
        EXPECT_EQ(game.TextOf("Level Popup/Title"), "Level " + std::to_string(level) + " - 1");
        const Vec2 place = game.Level(level).Position();
        // A level right of the centre is scrolled to x = 0, but the map cannot scroll past its
        // left end: a level at local x = 4 ends at 0, one at -3 stays at -3.
        EXPECT_NEAR(place.x, std::min(0.f, game.Level(level).LocalPosition().x), 0.01);
        // With the level popup open, a drag must leave the map exactly where it is.
        game.Scroll(600);
        EXPECT_EQ(game.Level(level).Position(), place);
    }
}

TEST(MapGates, ALockOpensOneSegmentHoweverOftenOpenIsTapped) {
    MapGame game;
    game.OpenMap(MapPlayer::After(20, 2, 1));
    game.ChooseGate();
    game.DoubleTap("Open Popup/Open");
    game.Wait(1);
    EXPECT_EQ(game.Progress().os, 3);
    EXPECT_EQ(game.Progress().cr, 1);
    EXPECT_FALSE(game.IsVisible("Segment Lock"));
    EXPECT_TRUE(game.CanTap("Level 21/Level Button"));
    EXPECT_TRUE(game.IsVisible("Level 22/Locked"));

    // The gate after the newly opened segment is a gift box, and its count starts again from zero.
    game.ScrollTo(game.Level(31));
    EXPECT_EQ(game.TextOf("Gift Box/Collected"), "00");
}

TEST(MapGates, AGiftPaysItsRewardsAndOpensTheNextRestaurant) {
    MapGame game;
    game.OpenMap(MapPlayer::After(10));
    const int coins = game.Coins();
    const int doublers = game.Player().PriceDoubler();
    game.ChooseGate();
    game.ClaimGift();
    EXPECT_EQ(game.Coins(), coins + CoinsInGift(0));
    EXPECT_EQ(game.Player().PriceDoubler(), doublers + 3);
    EXPECT_EQ(game.Progress().os, 2);
    EXPECT_EQ(game.Progress().cr, 1);
    EXPECT_TRUE(game.IsVisible("Upgrade 1"));
    EXPECT_TRUE(game.CanTap("Level 11/Level Button"));
}

TEST(MapGates, TheLastGiftWaitsForItsClaimAndIsGrantedOnceAcrossRestarts) {
    MapGame game;
    game.OpenMap(MapPlayer::After(90, 9, 3));
    const int coins = game.Coins();
    game.ChooseGate();
    // The gift has been opened but not claimed, so the restart must neither pay it nor lose it.
    game.RestartToMap();
    EXPECT_EQ(game.Coins(), coins);

    game.ChooseGate();
    game.ClaimGift();
    EXPECT_TRUE(EnergyManager::IsInfinite());
    EXPECT_EQ(game.Progress().os, 9);
    // The first run tries again in the session of the claim, the second after a restart; neither
    // may pay twice.
    for (int run = 0; run < 2; ++run) {
        game.ChooseGate();
        EXPECT_FALSE(game.IsVisible("Gift Screen"));
        EXPECT_EQ(game.Coins(), coins + CoinsInGift(3));
        game.RestartToMap();
    }
}

TEST(MapGates, OnlyAGateWithAllItsKeysBringsAnInterstitial) {
    struct Case {
        MapPlayer player;
        const char* opens;
        int interstitials;
    };
    for (const Case& c :
         {Case{MapPlayer::After(9), "Find Popup", 0}, Case{MapPlayer::After(10), "Gift Screen", 1},
          Case{MapPlayer::After(19, 2, 1), "Find Popup", 0}, Case{MapPlayer::After(20, 2, 1), "Open Popup", 1}}) {
        MapGame game;
        game.OpenMap(c.player);
        // Leaves an advertisement time to load, so that a count of 0 comes from the gate and not
        // from one that was not ready.
        game.Wait(HouseAds::LOADING_TIME + 4);
        game.ChooseGate();
        EXPECT_TRUE(game.IsVisible(c.opens)) << c.opens;
        EXPECT_EQ(game.StoredInt("countShowInterstitial").value_or(0), c.interstitials) << c.opens;
    }
}

TEST(MapGates, AClosedRestaurantAsksForTheKeysOrTheGiftBeforeIt) {
    MapGame game;
    game.OpenMap(MapPlayer::After(10));
    const auto chooseRestaurant = [&](int index) {
        const SceneObject& restaurant = LevelSelectionView::Current().regionLayerData->upgradeButtons[index]->Object();
        game.ScrollTo(restaurant);
        game.Tap(restaurant);
        game.Wait(1);
    };
    // Two restaurants ahead, 10 of the 30 keys are in. All ten open levels are fully won, so Find
    // has no level to show.
    chooseRestaurant(2);
    ASSERT_TRUE(game.IsVisible("Find Popup"));
    EXPECT_EQ(game.TextOf("Find Popup/Collected"), "10");
    EXPECT_EQ(game.TextOf("Find Popup/Total"), "30");
    EXPECT_EQ(game.Find("Find Popup/Picture").GetComponent<Image>()->sprite->name, "old-city/gujarati-closed");
    game.Choose("Find Popup/Find");
    EXPECT_FALSE(game.IsVisible("Level Popup")) << "no open level has a key left";

    // The next restaurant lacks only its gift, so tapping it leads straight to the gift screen.
    chooseRestaurant(1);
    game.ClaimGift();
    EXPECT_EQ(game.Progress().cr, 1);
}

TEST(MapGates, OnlyADeveloperReplaysTheGiftBox) {
    for (const bool developer : {false, true}) {
        MapGame game;
        game.options.developer = developer;
        game.OpenMap(MapPlayer::After(10));
        game.ChooseGate();
        // Moves on from the closed box, so that a box seen after the key press is one that the key
        // brought back.
        game.Choose("Tap to continue");
        game.Key(Key::R);
        game.Wait(1);
        EXPECT_EQ(game.IsVisible("Gift Screen/Box"), developer);
    }
}

}  // namespace
