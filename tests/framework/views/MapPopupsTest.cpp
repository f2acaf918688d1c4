/*
 * Plays through the popups that open over the map: settings, credits, quit, rewards and the
 * developer controls. The fixture brings the game from its start through Play to the map, and the
 * tests then tap, press keys or call the views directly. Results are read from what is visible,
 * from stored values, and from whether the map may scroll. Waits matter throughout, since popups
 * animate and rewards close by themselves.
 */
#include "driver/PreparedPlayer.h"
#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popups/ApplicatioQuitPopUp.h"
#include "framework/popups/RewardFeedbackView.h"
#include "framework/popups/RewardParticlesView.h"
#include "framework/popups/SettingView.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/InitalUI.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/map/ParallaxScrolling.h"
#include "support/GameTest.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/TutorialOverlayView.h"

namespace {

class MapPopupsTest : public GameTest {
protected:
    void TapPlay() {
        game.Start();
        // This has to come after the start, which creates the manager, and before Play. Otherwise
        // a tutorial would begin on the map and silence the quit keys.
        TutorialManager::instance->isNewTutorialEnable = false;
        game.WaitFor("Play");
        game.Tap("Play");
        // Two frames are enough to begin the switch but not to finish it. The loading screen is
        // still up on return, which the test of the quit keys relies on; OpenMap waits for it to
        // go.
        game.Frames(2);
    }

    void OpenMap() {
        TapPlay();
        game.WaitUntil([] { return !UIManager::instance->initialUI->IsLoading(); });
    }

    void TapAndWait(std::string_view name) {
        game.Tap(name);
        // Half a second lets a popup finish its animation, as its controls do not answer before
        // that.
        game.Wait(0.5f);
    }

    static MainUI& Map() { return *UIManager::instance->mainUI; }
    static bool MapScrolls() { return Map().cam->GetComponent<ParallaxScrolling>()->IsEnabled(); }
    static Sprite Prize() { return Resources::Shipped().FindSprite("kit/gems-2"); }
    std::string FaceOf(std::string_view button) {
        return game.Find(button).GetComponent<Button>()->image->sprite->name;
    }
};

TEST_F(MapPopupsTest, TheSwitchesShowStoreAndApplyTheirSettings) {
    // Stored before the start, so the first face shown comes from storage and the first tap on
    // Music turns it on.
    game.Stored().Set("IsMusicOn", 0);
    OpenMap();
    TapAndWait("Settings");
    EXPECT_EQ(FaceOf("Music"), "kit/switch-music-off");
    EXPECT_EQ(FaceOf("Sound"), "kit/switch-sound-on");

    const size_t tunesBegun = game.speaker.tunes.size();
    TapAndWait("Music");
    EXPECT_EQ(FaceOf("Music"), "kit/switch-music-on");
    EXPECT_EQ(game.StoredInt("IsMusicOn"), 1);
    EXPECT_GT(game.speaker.musicVolume, 0);
    // Music that was off has no audible tune to carry on with, so turning it on begins exactly
    // one.
    EXPECT_EQ(game.speaker.tunes.size(), tunesBegun + 1);

    TapAndWait("Sound");
    EXPECT_EQ(FaceOf("Sound"), "kit/switch-sound-off");
    EXPECT_EQ(game.StoredInt("IsSoundOn"), 0);

    TapAndWait("Credits");
    EXPECT_FALSE(game.IsVisible("Music"));
    TapAndWait("Credits Page/Close");
    TapAndWait("Settings Page/Close");
    EXPECT_FALSE(game.IsVisible("Settings Popup"));
}

TEST_F(MapPopupsTest, TheMapStandsStillUntilItsLastPopupHasGone) {
    OpenMap();
    ASSERT_TRUE(MapScrolls());
    Map().OnSettingView();
    // Two popups are now open at once. The reward leaves by itself within the 3 seconds, and the
    // map must stay still because the settings are open; a popup that simply turned scrolling back
    // on when it closed would fail here.
    Map().rewardFeedbackView->AnimateInWithName(Prize(), "Gems");
    game.Wait(3);
    ASSERT_FALSE(game.IsVisible("Reward Popup"));
    EXPECT_FALSE(MapScrolls());

    TapAndWait("Settings Page/Close");
    EXPECT_TRUE(MapScrolls());
}

TEST_F(MapPopupsTest, TheQuitKeysAskFirstAndNotWhileLoading) {
    TapPlay();
    game.Key(Key::ESCAPE);
    // The wait outlasts the loading, as Q works right after it. It also shows that the early key
    // press was dropped, not kept for later.
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("Quit Popup"));

    game.Key(Key::Q);
    game.Wait(0.5f);
    game.Tap("Quit Popup/No");
    EXPECT_FALSE(game.IsVisible("Quit Popup"));
    EXPECT_FALSE(game.GetEngine().IsQuitRequested());

    game.Key(Key::ESCAPE);
    game.Wait(0.5f);
    game.Tap("Quit Popup/Yes");
    // Yes may already have ended the game by now, so IsRunning is asked first and the engine only
    // if there still is one.
    EXPECT_TRUE(!game.IsRunning() || game.GetEngine().IsQuitRequested());
}

TEST_F(MapPopupsTest, ATutorialSilencesTheQuitKeysAndStepsAsideForThePopup) {
    // TapPlay is not used here because it turns the new tutorials off.
    game.Start();
    game.WaitFor("Play");
    game.Tap("Play");
    game.WaitUntil(TutorialManager::IsRunning);
    game.Wait(1);
    game.Key(Key::ESCAPE);
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsVisible("Quit Popup"));

    const SceneObject& overlay = TutorialManager::instance->tutorialOverlayView->Object();
    // Opened by a direct call, as the keys have just been shown to do nothing during a tutorial.
    Map().applicationQuitPopup->ShowView();
    game.Wait(0.5f);
    EXPECT_FALSE(overlay.IsActive());
    game.Tap("Quit Popup/No");
    EXPECT_TRUE(overlay.IsActive());
}

TEST_F(MapPopupsTest, ARewardCountsCollectsAndClosesByItself) {
    struct Case {
        int effect;
        const char* collectedAs;
    };
    OpenMap();
    const SceneObject& effects = Map().rewardParticlesView->Object();
    // The effect number selects which child of the particles view becomes active; the other two
    // must be off, including the one from the round before.
    for (const Case& c : {Case{0, "Coins"}, Case{1, "Gems"}, Case{2, "Flying Prize"}}) {
        SCOPED_TRACE(c.collectedAs);
        Map().rewardFeedbackView->AnimateInWithCount(Prize(), 0, 120, c.effect);
        // At 0.2 s the count has not begun, and the text must not still read "120" from the
        // previous round. By 1.6 s it has reached 120, and by 2.6 s the popup is gone.
        game.Wait(0.2f);
        EXPECT_EQ(Map().rewardFeedbackView->rewardText->text, "") << "left over from the reward before";
        game.Wait(1.4f);
        EXPECT_EQ(game.TextOf("Reward Popup"), "120");
        for (const std::string name : {"Coins", "Gems", "Flying Prize"}) {
            EXPECT_EQ(effects.Find(name)->IsActive(), name == c.collectedAs) << name;
        }
        game.Wait(1);
        EXPECT_FALSE(game.IsVisible("Reward Popup"));
    }
}

TEST_F(MapPopupsTest, ANewRewardReplacesOneThatIsStillCounting) {
    OpenMap();
    Map().rewardFeedbackView->AnimateInWithCount(Prize(), 0, 120, RewardFeedbackView::GEMS);
    game.Wait(0.5f);
    Map().rewardFeedbackView->AnimateInWithName(Prize(), "Burn proof");
    // The first reward began 2.1 s ago by the end of this wait, long enough for its count to have
    // ended. Had it gone on, its number would have replaced the name.
    game.Wait(1.6f);
    EXPECT_EQ(game.TextOf("Reward Popup"), "Burn proof");
}

TEST_F(MapPopupsTest, TheLollipopButtonShowsFromItsLevelOn) {
    struct Case {
        int level;
        bool shows;
    };
    // Levels 11 and 12 lie on either side of the limit. Each needs its own launch, so the game is
    // quit at the end of a round.
    for (const Case& c : {Case{11, false}, Case{12, true}}) {
        SCOPED_TRACE(c.level);
        PreparedPlayer{.level = c.level, .knowsEverything = true}.Launch(game);
        game.WaitFor("Play");
        game.Tap("Play");
        game.Frames(2);
        game.WaitUntil([] { return !UIManager::instance->initialUI->IsLoading(); });
        EXPECT_EQ(game.IsVisible("Lollipops"), c.shows);
        game.Quit();
    }
}

TEST_F(MapPopupsTest, TestControlsAndKeysExistOnlyForDevelopers) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        // The option has to be set before OpenMap, which starts the game.
        game.options.developer = developer;
        OpenMap();
        EXPECT_EQ(game.IsVisible("Developer"), developer);
        game.Key(Key::T);
        EXPECT_EQ(Map().rewardFeedbackView->Object().IsActive(), developer);
        // The developer's round comes last and its game is left running, because the coin check
        // below goes on in it.
        if (!developer) game.Quit();
    }

    const int coins = PlayerManager::instance->SecondaryCurrency();
    game.Tap("Developer");
    game.Frames();
    game.Tap("+100 coins");
    EXPECT_EQ(PlayerManager::instance->SecondaryCurrency(), coins + 100);
}

}  // namespace
