/*
 * Drives the level map through simulated taps, drags and scrolls and checks what the player sees:
 * which levels open, how the layers move, how a won key travels and what can be reached on
 * different screens. A test first sets up progress, then enters the map, then acts. Some tests
 * plant a win in LevelManager's result record before entering, because the map reads it on
 * arrival. The pixel helpers compare pictures with an object shown and hidden, to measure what it
 * really covers.
 */
#include "driver/PreparedPlayer.h"
#include "engine/scene/Scenes.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"
#include "levels/data/LevelConfig.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapGame.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/buttons/UpgradeButton.h"
#include "levels/map/locks/KeyGate.h"
#include "platform/video/Screenshot.h"

namespace {

// The horizontal position of one map layer, which moves below zero as the player scrolls on. at()
// throws for a layer that doesn't exist.
float LayerX(int layer) { return LevelSelectionView::Current().regionLayerData->layers.at(layer)->Position().x; }

/// Whether a pixel changes more than a faint shadow changes it.
bool Differ(Screenshot::Pixel one, Screenshot::Pixel other) {
    constexpr int FAINT = 40;
    // The three channel differences are summed: 13 in each gives 39 and still counts as faint, 14
    // in each gives 42 and counts as a change.
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > FAINT;
}

/// The pixels that the object paints on the screen as it stands: those that change plainly when it is hidden.
std::vector<bool> PaintedBy(MapGame& game, SceneObject& object) {
    const Screenshot shown = game.Picture();
    object.SetActive(false);
    const Screenshot hidden = game.Picture();
    // The object is left active in any case, so it should be active when passed in.
    object.SetActive(true);
    std::vector<bool> painted(shown.pixels.size());
    for (size_t pixel = 0; pixel < painted.size(); ++pixel)
        painted[pixel] = Differ(shown.pixels[pixel], hidden.pixels[pixel]);
    return painted;
}

/// Whether two sets of painted pixels come within `reach` pixels of each other, each way.
bool ComeWithin(const std::vector<bool>& one, const std::vector<bool>& other, int width, int reach) {
    // The height follows from the number of pixels, so width must be the width of the picture that
    // both sets came from.
    const int height = static_cast<int>(one.size()) / width;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!one[y * width + x]) continue;
            // Searches a square around the pixel, cut off at the picture's edges. A reach of 16
            // covers up to 33 x 33 pixels, and corners count as much as sides, since the distance
            // is taken per axis.
            for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach); ++v) {
                for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u) {
                    if (other[v * width + u]) return true;
                }
            }
        }
    }
    // Also the answer when one of the sets is empty.
    return false;
}

/// Leaves the record that a shift leaves when it has just been won.
void RecordWin(int levelIndex, int shift) {
    // Must be written before the map is entered. Both indexes count from 0, so RecordWin(0, 1) is
    // the second shift of level 1.
    GameResultData& result = *LevelManager::instance->gameResultData;
    result.isWon = true;
    result.levelIndex = levelIndex;
    result.subLevelIndex = shift;
}

TEST(LevelMap, NewPlayerCanOpenOnlyTheFirstLevelAndRestaurant) {
    MapGame game;
    game.OpenMap({});
    EXPECT_EQ(game.TextOf("Collected"), "00");
    EXPECT_TRUE(game.IsVisible("Level 1/Marker"));
    EXPECT_TRUE(game.IsVisible("Upgrade 0"));
    EXPECT_FALSE(game.IsVisible("Upgrade 1"));

    // Choosing a locked level must do nothing, so the absence of the popup is checked before the
    // first level is opened.
    game.Choose("Level 2");
    EXPECT_FALSE(game.IsVisible("Level Popup"));
    game.Choose("Level 1");
    EXPECT_TRUE(game.Shows("Level 1 - 1"));
}

TEST(LevelMap, PathFollowsTheFingerAndOtherLayersMoveAtTheirOwnRates) {
    MapGame game;
    game.OpenMap({});
    game.Scroll(600);
    game.Wait(1);
    // The layers move in steps of two: layer 0 ends at -2, layer 2 at -6 and layer 4 at -10.
    for (int layer = 0; layer < 5; ++layer) EXPECT_NEAR(LayerX(layer), -2 * (layer + 1), 0.02) << layer;

    // Goes back twice as far as the map had moved. The layers must stop at their start instead of
    // running on past it.
    game.Scroll(-1200);
    for (int layer = 0; layer < 5; ++layer) EXPECT_NEAR(LayerX(layer), 0, 0.5) << layer;
}

TEST(LevelMap, OnlyAQuickFlickGlides) {
    // The same 60 pixel swipe, once released quickly and once held for half a second. No movement
    // is posted in between, so only the time until release differs.
    for (const float heldSeconds : {0.2f, 0.5f}) {
        MapGame game;
        game.OpenMap({});
        game.Post({.kind = InputEvent::Kind::POINTER_DOWN, .position = {1000, 560}});
        game.Wait(heldSeconds);
        game.Post({.kind = InputEvent::Kind::POINTER_UP, .position = {940, 560}});
        game.Wait(1);
        // The quick one glides on to about -4.9, the slow one leaves the map where it was. The 0.4
        // merely tells the two cases apart.
        EXPECT_NEAR(LayerX(2), heldSeconds < 0.4f ? -4.9 : 0, 0.2);
    }
}

TEST(LevelMap, AFivePixelMoveIsADragAndAPopupHoldsTheMapStill) {
    MapGame game;
    game.OpenMap({});
    const Vec2 button{176, 740};
    // Five pixels already make a drag, so the button is not pressed. The four pixels further down
    // still count as a tap.
    game.Drag(button, button + Vec2(0, 5));
    EXPECT_FALSE(game.IsVisible("Level Popup"));
    game.Drag(button, button + Vec2(0, 4));
    game.Wait(1);
    ASSERT_TRUE(game.IsVisible("Level Popup"));

    game.Scroll(600);
    // Compared exactly, because the map must not move at all under an open popup. The same scroll
    // works again once it is closed.
    EXPECT_EQ(LayerX(2), 0);
    game.Choose("Level Popup/Close");
    game.Scroll(600);
    EXPECT_LT(LayerX(2), -5);
}

TEST(LevelMap, ReopensWhereTheLastLevelWasTapped) {
    MapGame game;
    game.OpenMap(MapPlayer::After(8));
    game.Choose("Level 9");
    game.RestartToMap();
    // An x of 0 is the middle of the screen, so the map has to come back centred on the level
    // tapped before the restart.
    EXPECT_NEAR(game.Level(9).Position().x, 0, 0.01);
}

TEST(LevelMap, ARestaurantLeadsToItsOwnShopAndTheWayBackReturnsToIt) {
    MapGame game;
    game.OpenMap(MapPlayer::After(35, 4, 2));
    // The second restaurant's button has to be scrolled into view before it can be chosen.
    game.ScrollTo(LevelSelectionView::Current().regionLayerData->upgradeButtons[1]->Object());
    game.Choose("Upgrade 1");
    game.AwaitLoading();
    EXPECT_TRUE(game.CanTap("Chutney"));
    game.Choose("Back");
    game.AwaitLoading();
    EXPECT_TRUE(game.CanTap("Upgrade 1"));
}

TEST(LevelMap, NoLevelOpensWithoutALife) {
    MapGame game;
    game.OpenMap(MapPlayer::After(8));
    // The lives are taken away after the map is open, so the check has to happen at the moment of
    // the tap.
    DataManager::SetIntPrefData("EnergyAmount", 0);
    game.Choose("Level 9");
    EXPECT_FALSE(game.IsVisible("Level Popup"));
    EXPECT_TRUE(game.IsVisible("No Lives Popup"));
    EXPECT_EQ(game.Progress().tp, 0);
}

TEST(LevelMap, AWonKeyFliesToTheGateAndIsCountedWhenItLands) {
    MapGame game;
    game.OpenMap(MapPlayer::After(2));
    LevelConfig& shift = *LevelManager::instance->GetCurrentLevelData(2);
    // A target of 0 together with the shortest time limit lets the shift end as a win without
    // anybody being served.
    shift.targetValue = 0;
    shift.mainConstraint = MainConstraint::TIME;
    shift.constraintValue = 1;
    game.Choose("Level 3");
    game.Choose("Level Popup/Play");
    game.WaitFor("Great");
    game.Wait(5);
    game.Tap("Great");
    game.WaitUntil([] { return Scenes::Current() == 1; });
    game.AwaitLoading();
    EXPECT_TRUE(game.IsVisible("Level 3/Flying Key"));
    // The key is already won but still in the air, so the count stays at 02 until it lands.
    EXPECT_EQ(game.TextOf("Collected"), "02");

    game.WaitUntil([&] { return !game.IsVisible("Flying Key"); }, 3);
    EXPECT_EQ(game.TextOf("Collected"), "03");
    EXPECT_FALSE(game.IsVisible("Level 3/Card 0"));
}

TEST(LevelMap, AShiftWithoutTheKeyIsShownOnceAndFliesNone) {
    for (const int shift : {1, 2, 3}) {
        MapGame game;
        // The player has won this shift and the ones before it, so shift 2 needs three wins in
        // level 1.
        game.Prepare({{shift + 1}});
        RecordWin(0, shift);
        game.EnterMap();
        EXPECT_FALSE(game.IsVisible("Flying Key"));
        EXPECT_EQ(game.IsVisible("Level 1/Card 1"), shift == 1);
        // The map clears the record after showing the win, which keeps it from being shown again
        // on the next visit.
        EXPECT_FALSE(LevelManager::instance->gameResultData->isWon);
    }
}

TEST(LevelMap, AKeyWithNowhereToFlyStays) {
    MapGame game;
    game.Prepare({{1}});
    RecordWin(0, 0);
    game.Tap("Play");
    // Stops as soon as the gate exists but before loading is over, the moment to remove it before
    // the key can set off.
    game.WaitUntil([] { return Scenes::Current() == 1 && LevelSelectionView::Current().Gate(); });
    LevelSelectionView::Current().Gate()->Object().Destroy();
    game.AwaitLoading();
    EXPECT_FALSE(game.IsVisible("Flying Key"));
}

TEST(LevelMap, TheFirstLevelsOpenTheirPopupByThemselves) {
    struct Case {
        MapPlayer player;
        int lives;
        const char* title;
    };
    // Winning one shift of level 1 is enough to offer level 2. Level 6 has its key on the second
    // shift, so one win there opens nothing and two lead to "Level 7 - 1". Without lives, or at
    // level 11, no popup comes.
    for (const Case& c :
         {Case{{{1}}, 5, "Level 2 - 1"}, Case{{{1}}, 0, nullptr}, Case{{{3, 3, 3, 3, 3, 1}}, 5, nullptr},
          Case{{{3, 3, 3, 3, 3, 2}}, 5, "Level 7 - 1"}, Case{MapPlayer::After(10, 2, 1), 5, nullptr}}) {
        MapGame game;
        game.OpenMap(c.player);
        DataManager::SetIntPrefData("EnergyAmount", c.lives);
        LevelSelectionView::Current().CheckNewTutorial();
        game.Wait(0.5f);
        EXPECT_EQ(game.IsVisible("Level Popup"), c.title != nullptr) << c.player.shiftsWon.size();
        if (!c.title) continue;
        EXPECT_EQ(game.TextOf("Level Popup/Title"), c.title);
    }
}

TEST(LevelMap, EveryLevelAndTheLastGiftCanBeReachedOnEveryScreen) {
    struct Case {
        int region;
        int levels;
        /// The night market is the last region.
        bool leadsOn;
    };
    // Levels are numbered on across regions: region 0 ends at 90, region 1 at 90 + 100 = 190 and
    // region 2 at 190 + 90 = 280. On the map itself the numbers start again at 1.
    for (const Case c : {Case{0, 90, true}, Case{1, 100, true}, Case{2, 90, false}}) {
        for (const Vec2& window : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1920, 1440)}) {
            SCOPED_TRACE(c.region);
            MapGame game;
            game.options.window = window;
            if (c.region == 0) {
                game.OpenMap(MapPlayer::After(90, 9, 3));
            } else {
                // Standing on the region's last level.
                PreparedPlayer{.level = c.region == 1 ? 190 : 280, .knowsEverything = true}.Launch(game);
                game.WaitFor("Play");
                game.EnterMap();
                game.ScrollTo(game.Level(1));
                EXPECT_TRUE(game.CanTap("Previous Region"));
            }
            for (int level = 1; level <= c.levels; ++level) {
                // Scrolls once for five levels, to the one in the middle: at level 6 it goes to
                // level 8 and then taps 6 to 10 from there.
                if (level % 5 == 1) game.ScrollTo(game.Level(level + 2));
                EXPECT_TRUE(game.CanTap("Level " + std::to_string(level) + "/Level Button")) << level;
            }
            // One place past the last level, where the gift waits.
            game.ScrollTo(game.Level(c.levels + 1));
            EXPECT_TRUE(game.CanTap("Gift Box"));
            EXPECT_EQ(game.IsVisible("Next Region"), c.leadsOn);
        }
    }
}

TEST(LevelMap, TheMarkerOverALaterRegionsFirstLevelKeepsClearOfTheHappinessButton) {
    // A player who reaches a later region has the Happiness button, lowest down the left edge, where a 16:9 screen
    // brings it nearest the first level.
    constexpr int ROOM = 16;
    // Region 1 starts at 91 and region 2 at 191, after the 90 and 100 levels before them.
    for (const int firstLevel : {91, 191}) {
        for (const Vec2& window : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1920, 1440)}) {
            SCOPED_TRACE(firstLevel);
            MapGame game;
            game.options.window = window;
            PreparedPlayer{.level = firstLevel, .knowsEverything = true}.Launch(game);
            game.WaitFor("Play");
            game.EnterMap();
            SceneObject& marker = game.Find("Level 1/Marker");
            SceneObject& happiness = game.Find("HUD/Happiness");
            // At the bottom, the middle and the top of its hop.
            for (int look = 0; look < 4; ++look) {
                // Painted anew for each look, so the two sets show the same moment.
                const std::vector<bool> button = PaintedBy(game, happiness);
                EXPECT_FALSE(ComeWithin(PaintedBy(game, marker), button, static_cast<int>(window.x), ROOM))
                    << window.x << " x " << window.y << ", look " << look;
                game.Wait(0.2f);
            }
        }
    }
}

}  // namespace
