/*
 * Hands the loader a server answer for each of several version texts and checks that only a newer
 * version replaces the Play button with an update prompt that opens the store link.
 */
#include "engine/Engine.h"
#include "engine/outside/Outside.h"
#include "framework/scenes/GeneralLoader.h"
#include "support/GameTest.h"

namespace {

TEST(VersionCheck, OnlyANewerVersionOnTheServerStandsInTheWayOfPlay) {
    struct Case {
        const char* newest;
        bool asksForUpdate;
    };
    // Against 1.2.3, only 1.3.0 is newer; "soon" is no version at all and must not block play.
    for (const Case& row : {Case{"1.2.3", false}, {"1.1.9", false}, {"soon", false}, {"1.3.0", true}}) {
        SCOPED_TRACE(row.newest);
        // A new game for each row keeps the prompt of one answer from affecting the next.
        TestGame game({.configuration = {{"storeLink", "https://store.example/pantry-bloom"}}});
        game.Start();
        Outside::Get().version = "1.2.3";

        game.GetEngine().Root().GetComponentInChildren<GeneralLoader>()->OnVersionRecieved(VersionResponse{row.newest});
        game.Wait(1);
        EXPECT_EQ(game.CanTap("Play"), !row.asksForUpdate);
        if (!row.asksForUpdate) continue;

        game.Tap("Update");
        EXPECT_THAT(game.device.links, testing::ElementsAre("https://store.example/pantry-bloom"));
    }
}

}  // namespace
