/*
 * Covers the interface that stays in place across scenes: the loading screen, its progress bar,
 * and the overlay shown while a video is fetched. The fixture launches a prepared player and waits
 * for Play, whose button then serves as a probe for whether anything lies on top. Signals are
 * noted by name in one list, so the tests can check both their number and their order.
 */
#include "driver/PreparedPlayer.h"
#include "engine/outside/Outside.h"
#include "engine/ui/Image.h"
#include "framework/events/EventManager.h"
#include "framework/loading/Loading.h"
#include "framework/loading/LoadingView.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"
#include "support/GameTest.h"
#include "support/NoAds.h"

namespace {

class PersistentUiTest : public GameTest {
protected:
    void SetUp() override {
        PreparedPlayer{.level = 25, .knowsEverything = true}.Launch(game);
        game.WaitFor("Play");
    }

    static InitalUI& Ui() { return *UIManager::instance->initialUI; }

    /// Adds `name` to `heard` whenever the signal is raised.
    void Note(Signal<>& signal, const std::string& name) {
        // The name is captured by value, since callers pass a literal whose temporary string is
        // gone before the signal is raised.
        signal.Add(Ui(), [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(PersistentUiTest, TheLoadingScreenShieldsUntilItsOutroHasEnded) {
    Ui().loadingView->ShowView();
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("Play"));

    Ui().loadingView->Stop_LoadInAnimation();
    game.Wait(0.2f);
    // This showing begins while the outro of the first is still running. The end of that outro
    // must not hide it.
    Ui().loadingView->ShowView();
    game.Wait(1);
    EXPECT_TRUE(Ui().IsLoading()) << "a second switch began during the outro";

    // With the time scale at 0, the outro can only end if it runs on unscaled time.
    Time::SetScale(0);
    Ui().loadingView->Stop_LoadInAnimation();
    game.Wait(0.5f);
    EXPECT_FALSE(Ui().IsLoading());
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST_F(PersistentUiTest, TheLoadingBarRestsAtThreeQuartersUntilItIsCompleted) {
    Note(EventManager::onLoadingFinished, "finished");
    const Ref<LoadingView> view = Ui().Object().GetComponentInChildren<LoadingView>();
    view->ShowView();
    view->StartLoadInAnimation();
    EXPECT_TRUE(game.Shows("Tip : "));
    EXPECT_LT(view->imageFill->fillAmount, 0.02f);

    game.Wait(3);
    EXPECT_TRUE(game.Shows("75%"));
    // The bar's routine has ended, so nothing moves it past 75% until StopLoadOutAnimation is
    // called.
    EXPECT_FALSE(view->barRoutine.IsRunning());

    view->StopLoadOutAnimation(1);
    game.Wait(1.1f);
    // The bar is full after 1.1 s but the signal comes only later, within the next 0.3 s, together
    // with the view's disappearance.
    EXPECT_TRUE(game.Shows("100%"));
    EXPECT_TRUE(heard.empty());
    game.Wait(0.3f);
    EXPECT_THAT(heard, testing::ElementsAre("finished"));
    EXPECT_FALSE(view->Object().IsActive());
}

TEST_F(PersistentUiTest, AWatchedVideoRaisesTheEventOfItsKind) {
    Note(EventManager::onDoubleDailyReword, "daily");
    Note(EventManager::onRefreshTask, "task");
    for (const AdRewardType type : {AdRewardType::REFRESH_TASK, AdRewardType::DOUBLE_DAILY_REWORD}) {
        Ui().GenerateAdWithLoading(type);
        // A second request while the first is still loading must be ignored: the list at the end
        // holds one event for each kind, not two.
        Ui().GenerateAdWithLoading(type);
        game.Frames(5);
        EXPECT_TRUE(game.Shows("Loading..."));
        game.Wait(40);
        game.Tap("Close");
        game.Wait(1);
        EXPECT_TRUE(game.CanTap("Play"));
    }
    EXPECT_THAT(heard, testing::ElementsAre("task", "daily"));
}

TEST_F(PersistentUiTest, WithoutAVideoTheOverlayGivesWayToTheMessage) {
    NoAds none;
    AdService* const usual = std::exchange(Outside::Get().ads, &none);
    Ui().GenerateAdWithLoading(AdRewardType::REFRESH_TASK);
    game.Wait(1.5f);
    // The usual service has to be put back before the test returns, because "none" is a local and
    // the game outlives it.
    Outside::Get().ads = usual;
    EXPECT_FALSE(game.Shows("Loading..."));
    EXPECT_TRUE(game.Shows("No video is available"));

    game.Tap("OK");
    game.Wait(0.5f);
    EXPECT_EQ(Ui().commonUIParent->ChildCount(), 0);
}

}  // namespace
