#include "driver/TutorialFollower.h"
#include "levels/LevelManager.h"
#include "support/TestShift.h"

namespace {

TEST(FirstShift, ANewPlayerGoesFromTheTitleToTheFirstKeyByTapsAlone) {
    TestShift game;
    game.Start();
    game.Press("Play");
    FollowTutorial(game, Pace::FAST);
    FollowTutorial(game, Pace::FAST);

    // The first level orders plain puris and colas, for which it is enough to tap every station in turn.
    for (int round = 0; round < 100 && !game.Shift().IsOver(); ++round) {
        for (const char* station : {"Puri Slot", "Fryer 0", "Plate 0", "Fryer 1", "Plate 1", "Cola Row"}) {
            game.Tap(station);
            game.Wait(0.25f);
        }
    }
    game.Press("Great");
    game.WaitForMap();

    game.KillAndRestart();
    EXPECT_TRUE(LevelManager::instance->IsTicketCollected(0));
    EXPECT_GT(game.Player().SecondaryCurrency(), 100);
}

}  // namespace
