/*
 * Takes a new player by taps from the title through the tutorials and a won shift to the map, then
 * restarts the game to see that ticket and currency were kept.
 */
#include "driver/TutorialFollower.h"
#include "driver/players/TestPlayer.h"
#include "levels/LevelManager.h"
#include "support/TestShift.h"

namespace {

TEST(FirstShift, ANewPlayerGoesFromTheTitleToTheFirstKeyByTapsAlone) {
    TestShift game;
    game.Start();
    game.Press("Play");
    FollowTutorial(game, Pace::FAST);
    FollowTutorial(game, Pace::FAST);
    STEADY.Win(game);
    game.Press("Great");
    game.WaitForMap();

    game.KillAndRestart();
    EXPECT_TRUE(LevelManager::instance->IsTicketCollected(0));
    EXPECT_GT(game.Player().SecondaryCurrency(), 100);
}

}  // namespace
