/*
 * Checks what the player sees of the lives on the map: hearts, countdown, refill popup and
 * unlimited period. The tests set up a player, move the clock or tap through the screens, and then
 * compare the view with the stored amount, which can differ for a moment because a heart breaks
 * later than its life is lost. One life takes twenty minutes to return and five is the most. Tests
 * that go through several cases kill the game after each, so that the next can launch afresh.
 */
#include "driver/PreparedPlayer.h"
#include "economy/lives/EnergyManager.h"
#include "economy/lives/EnergySystemUIManager.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/scene/Scenes.h"
#include "framework/profile/PlayerManager.h"
#include "framework/scenes/SceneHandler.h"
#include "levels/map/MapGame.h"

using testing::StartsWith;

namespace {

// In hours, the unit that MoveClock takes.
constexpr double MINUTE = 1.0 / 60;

EnergyManager& Lives() { return *EnergyManager::Instance; }
EnergySystemUIManager& View() { return *EnergySystemUIManager::Instance; }

/// A player on the map, at level 2.
class LivesOnScreen : public testing::Test {
protected:
    // Lives are taken away after the launch, and the map is opened again so that its view starts
    // from the reduced number.
    void Open(int lives, int gems = 0) {
        PreparedPlayer{.level = 2, .knowsEverything = true, .gems = gems}.Launch(game);
        if (lives < 5) Lives().UseEnergy(5 - lives);
        game.RestartToMap();
    }

    /// Ends the moment the map shows again.
    void AbandonAShift() {
        game.Choose("Level 2");
        game.Tap("Level Popup/Play");
        game.WaitFor("Pause");
        game.Choose("Pause");
        game.Choose("Back to Map");
        game.Tap("Leave");
        // Waits for the scene itself, without the pause that Choose would add, so that the caller
        // can still catch the heart before it breaks.
        game.WaitUntil([] { return Scenes::Current() == SceneHandler::MAP_SCENE; });
        game.AwaitLoading();
    }

    // Counts the hearts drawn, not the lives owned; Stored gives the latter.
    static int Hearts() { return std::ranges::count_if(View().lifeHearts, &SceneObject::IsActive); }
    int Stored() { return game.StoredInt("EnergyAmount").value(); }
    std::string Timer() { return game.TextOf("Lives/Timer"); }

    MapGame game;
};

}  // namespace

TEST_F(LivesOnScreen, LostLivesBreakTheirHeartsAndComeBackOverARestart) {
    Open(5);
    EXPECT_EQ(Timer(), "Full");
    AbandonAShift();
    EXPECT_EQ(Stored(), 4);
    game.Wait(2);
    // The life is already gone from the profile, but its heart is still drawn and swells before it
    // bursts.
    EXPECT_EQ(Hearts(), 5);
    EXPECT_GT(View().lifeHearts[4]->LocalScale().x, 1.1f);
    game.WaitUntil([] { return View().effectHeartBroke[4]->IsPlaying(); }, 1.1f);
    EXPECT_EQ(Hearts(), 4);

    AbandonAShift();
    // The second loss does not restart the countdown, which has been running since the first and
    // is still in its first minute.
    EXPECT_THAT(Timer(), StartsWith("19:"));
    game.MoveClock(25 * MINUTE);
    game.RestartToMap();
    EXPECT_EQ(Hearts(), 4);
    // Three lives were left. Of the 25 minutes, twenty bring back the fourth and five count
    // towards the next, which leaves just under fifteen.
    EXPECT_THAT(Timer(), StartsWith("14:"));

    game.MoveClock(24);
    game.RestartToMap();
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Timer(), "Full");
}

// The loss is stored before the heart breaks. Coming back to the map may finish the show but must
// not charge again.
TEST_F(LivesOnScreen, LeavingTheMapBeforeTheHeartBreaksCostsNoSecondLife) {
    Open(5);
    AbandonAShift();
    game.Tap("HUD/Regions");
    game.WaitFor("Back");
    game.Tap("Back");
    game.AwaitLoading();
    game.Wait(4);
    EXPECT_EQ(Stored(), 4);
    EXPECT_EQ(Hearts(), 4);
}

TEST_F(LivesOnScreen, TheTimerAddsALifeAndStartsOnTheNextUntilAllAreBack) {
    for (const int lives : {0, 4}) {
        Open(lives);
        // Leaves about a minute and a half, so the last minute can be watched as it runs on
        // screen.
        game.MoveClock(18.5 * MINUTE);
        game.RestartToMap();
        game.WaitUntil([&] { return Timer() == "1:00"; });
        game.Wait(59);
        EXPECT_EQ(Hearts(), lives);
        // Together 62 seconds after "1:00": the life has arrived, and the next countdown is only
        // seconds old, hence "19:5". With four lives the new one is the fifth, and no countdown
        // follows.
        game.Wait(3);
        EXPECT_EQ(Hearts(), lives + 1);
        EXPECT_THAT(Timer(), StartsWith(lives == 4 ? "Full" : "19:5"));
        game.Choose("Lives");
        EXPECT_FALSE(game.IsVisible("No Lives Popup"));
        game.Kill();
    }
}

TEST_F(LivesOnScreen, GemsRefillOnceIfTheySuffice) {
    struct Case {
        int gems, gemsLeft, lives;
    };
    // One gem short, exactly enough, and more than enough. In the last row the double tap would
    // leave 100 if it were charged twice.
    for (const Case row : {Case{49, 49, 0}, Case{50, 0, 5}, Case{200, 150, 5}}) {
        Open(0, row.gems);
        game.Choose("Level 2");
        EXPECT_EQ(game.TextOf("No Lives Popup/Refill"), "x 50");
        game.DoubleTap("No Lives Popup/Refill");
        game.Wait(1);
        EXPECT_FALSE(game.IsVisible("No Lives Popup"));
        EXPECT_EQ(game.TextOf("Counters/Gems"), std::to_string(row.gemsLeft));
        EXPECT_EQ(Hearts(), row.lives);
        EXPECT_EQ(Timer() == "Full", row.lives == 5);
        game.Kill();
    }
}

TEST_F(LivesOnScreen, OnlyAVideoWatchedToItsEndGivesALife) {
    Open(0);
    game.Choose("Lives");
    game.Choose("Watch");  // And closes it early.
    EXPECT_EQ(Stored(), 0);

    game.Tap("Watch");
    game.WaitFor("Collect");
    game.Choose("Collect");
    EXPECT_EQ(Hearts(), 1);
    // With a life in hand, the level opens its own popup instead of the one for having no lives.
    game.Choose("Level 2");
    EXPECT_TRUE(game.IsVisible("Level Popup"));
}

TEST_F(LivesOnScreen, InfiniteLivesReplaceTheHeartsUntilTheLatestPeriodEnds) {
    Open(0);
    Lives().InfiniteLife(0, 5);
    Lives().InfiniteLife(0, 30);
    // Longer than the first period of five seconds, so only the second can still keep the popup
    // away.
    game.Wait(6);
    game.Choose("Lives");
    EXPECT_FALSE(game.IsVisible("No Lives Popup"));

    PreparedPlayer::StartShift(game, 2);
    // Marks a life as lost in the shift, which must cost nothing while the unlimited period runs.
    Lives().isEnergyLost = true;
    SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE);
    game.AwaitLoading();
    EXPECT_TRUE(game.Shows("Unlimited"));
    EXPECT_THAT(Timer(), StartsWith("0:"));

    game.WaitUntil([&] { return !game.Shows("Unlimited"); });
    // The player began with none, so the end of the period itself fills the lives up.
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Timer(), "Full");
}

TEST_F(LivesOnScreen, TheTestButtonsAreForDevelopersOnly) {
    Open(3);
    EXPECT_FALSE(game.IsVisible("Developer"));
    game.options.developer = true;
    game.RestartToMap();
    game.Choose("Developer");
    game.Choose("Add Life");
    EXPECT_EQ(Hearts(), 4);
    // The leading space belongs to the control's name.
    game.Choose(" Activate Infinite Life");
    EXPECT_THAT(Timer(), StartsWith("59:5"));
}
