/*
 * Drives scene switches in the running game and checks that the loading view covers them and that
 * their end is announced once. The fixture starts the game and listens to onLoadingFinished. The
 * tests then tap or call LoadScene, let game time pass, and compare the current scene and
 * switchesFinished with what one completed switch should leave.
 */
#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "framework/loading/Loading.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "support/GameTest.h"

namespace {

bool IsLoadingShown() { return UIManager::instance->initialUI->loadingView->Object().IsActive(); }

class SceneSwitchTest : public GameTest {
protected:
    void SetUp() override {
        game.Start();
        // The check sits inside the listener because it concerns the moment of the signal: by the
        // time listeners are told, the loading view must already be hidden.
        EventManager::onLoadingFinished.Add(*SceneHandler::instance, [this] {
            EXPECT_FALSE(IsLoadingShown());
            ++switchesFinished;
        });
    }

    int switchesFinished = 0;
};

}  // namespace

TEST_F(SceneSwitchTest, TheBarLeadsToPlayAndPlayToTheMap) {
    EXPECT_TRUE(game.Shows("10%"));
    game.Wait(0.15f);
    EXPECT_TRUE(game.Shows("20%"));
    EXPECT_FALSE(game.IsVisible("Play"));
    EXPECT_EQ(game.device.targetFrameRate, 60);
    EXPECT_TRUE(game.device.keepsScreenAwake);

    game.WaitFor("Play", 2);
    game.Tap("Play");
    EXPECT_EQ(game.TimesPlayed("button"), 1);
    game.Wait(0.5f);
    EXPECT_TRUE(IsLoadingShown());
    game.Wait(3);
    EXPECT_EQ(Scenes::Current(), SceneHandler::MAP_SCENE);
    EXPECT_EQ(switchesFinished, 1);
    EXPECT_TRUE(PlayerManager::instance);
}

TEST_F(SceneSwitchTest, ASwitchThatOvertakesAnotherStillEndsOnce) {
    // The second request comes at once, 0.3 s or 0.6 s after the first. The counter is cleared in
    // each round because the fixture's listener keeps adding to it.
    for (const float head : {0.f, 0.3f, 0.6f}) {
        SCOPED_TRACE(head);
        switchesFinished = 0;
        SceneHandler::instance->LoadScene(SceneHandler::REGIONS_SCENE);
        game.Wait(head);
        SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE);
        game.Wait(3);
        EXPECT_EQ(Scenes::Current(), SceneHandler::MAP_SCENE);
        EXPECT_EQ(switchesFinished, 1);
    }
}
