/*
 * Follows daily tasks from progress to payout on the map's panel: progress is added straight to
 * the task manager, the panel is opened, and claims, exchanges, the gift and the toasts are
 * checked by coins, gems and visible parts. The fixture stops at the start screen, since the tasks
 * have to be dealt before the map opens; a test then calls OpenPanel or EnterMap itself.
 */
#include "economy/daily/DailyGame.h"
#include "economy/tasks/DailyTaskManager.h"
#include "levels/LevelManager.h"

using enum DailyTaskEnum;

namespace {

DailyTaskManager& Tasks() { return *DailyTaskManager::Instance; }

/// A player with 100 coins at the start screen, with the known tasks.
class TaskScreensTest : public testing::Test {
protected:
    void SetUp() override {
        game.LaunchAt(22, 9);
        game.DealKnownTasks();
    }

    void OpenPanel() {
        game.EnterMap();
        game.Choose("HUD/Daily");
    }

    void Finish(std::initializer_list<DailyTaskEnum> kinds) {
        // 1000 is above the largest target dealt, 70, so one call completes a kind.
        for (const DailyTaskEnum kind : kinds) Tasks().AddProgressToDailyTask(kind, 1000);
    }

    DailyGame game;
};

}  // namespace

TEST(TaskScreens, BothButtonsComeWhenLevel21IsWon) {
    for (const bool hasStoredDay : {false, true}) {
        DailyGame game;
        game.LaunchAt(21);
        if (!hasStoredDay) game.Stored().Delete("DailyTaskLastCompletedDay");
        game.EnterMap();
        EXPECT_FALSE(game.IsVisible("HUD/Daily") || game.IsVisible("HUD/Happiness"));
        EXPECT_EQ(game.StoredText("DailyTaskLastCompletedDay").has_value(), hasStoredDay);
        EXPECT_FALSE(game.StoredText("SelectedList"));

        // The level is counted from zero here, so 20 is level 21. The win is recorded and the
        // level data loaded before the map comes up again with its buttons.
        game.Player().OnLevelOver(20, 3, 0);
        LevelManager::instance->LoadData();
        game.ReopenMap();
        EXPECT_TRUE(game.CanTap("HUD/Happiness"));
        game.Choose("HUD/Daily");
        // These tasks are not the known ones, so the test leaves the target after the slash open.
        EXPECT_THAT(game.TextOf("Task 2/Bar"), testing::StartsWith("0 / "));
    }
}

TEST_F(TaskScreensTest, ClaimsPayOnceAndLightTheSlotsFromTheLeft) {
    Tasks().AddProgressToDailyTask(DISH, 12);
    Finish({NUMBEROFCOMBOS, SERVERDCUSTOMER});
    OpenPanel();
    EXPECT_TRUE(game.IsVisible("HUD/Daily/Tick"));
    EXPECT_EQ(game.TextOf("Task 0/Bar"), "12 / 70");
    EXPECT_FALSE(game.IsVisible("Task 0/Collect"));
    EXPECT_FALSE(game.MapScrolls());

    // 100 + 200 + 80 makes 380, so the second taps pay nothing. The claims run from right to left,
    // yet slots 0 and 1 light up.
    game.DoubleTap("Task 2/Collect");
    game.DoubleTap("Task 1/Collect");
    EXPECT_EQ(game.Coins(), 380);
    EXPECT_TRUE(game.IsVisible("Task 1/Done"));
    EXPECT_TRUE(game.IsVisible("Slot 0") && game.IsVisible("Slot 1") && !game.IsVisible("Slot 2"));
    EXPECT_FALSE(game.IsVisible("HUD/Daily/Tick"));
    game.Choose("Gift Bar/Gift");
    EXPECT_FALSE(game.IsVisible("Gift Screen"));
    game.Choose("Daily Tasks/Close");
    EXPECT_TRUE(game.MapScrolls());
}

TEST_F(TaskScreensTest, TheGiftFliesToItsCounterAndIsGivenOnce) {
    Finish({DISH, NUMBEROFCOMBOS, SERVERDCUSTOMER});
    std::vector<DailyTaskReward>& gifts = Tasks().dailyTaskData->dailyTaskRewards;
    // One gift in the list makes the choice certain. The new list is built before it replaces the
    // old, so gifts[1] can still lend its sprite.
    gifts = {{Items::GEMS, gifts[1].rewardSprite, 0, 0, 6}};
    OpenPanel();
    for (const char* button : {"Task 0/Collect", "Task 1/Collect", "Task 2/Collect"}) game.Tap(button);

    game.DoubleTap("Gift Bar/Gift");
    game.Wait(1.5f);
    game.Tap(960, 200);
    game.Wait(1.5f);
    EXPECT_EQ(game.TextOf("Gift Screen/Amount"), "x6");
    // The amount is shown, but the 6 gems are not counted until the item has reached the counter:
    // 9 now, 15 at the end.
    EXPECT_EQ(game.Gems(), 9);
    const Ref<SceneObject> item = &game.Find("Gift Screen/Item");
    for (int tap = 0; tap < 28; ++tap) game.Tap(960, 200);
    EXPECT_LT(Distance(item->Position(), game.Find("HUD/Gems").Position()), 0.5f);
    game.Wait(2);
    EXPECT_EQ(game.Gems(), 15);

    // The first round tries the gift again in the same launch, the second after a relaunch.
    for (int visit = 0; visit < 2; ++visit) {
        game.Choose("Gift Bar/Gift");
        EXPECT_FALSE(game.IsVisible("Gift Screen"));
        game.ReturnAfter(0);
        game.Choose("HUD/Daily");
    }
    EXPECT_EQ(game.Gems(), 15);
}

TEST_F(TaskScreensTest, AnExchangeCostsGemsWhenThereIsNoVideo) {
    game.RunOutOfVideos();
    // 5 gems are just enough and 4 are one short, so the price is 5.
    game.Player().SetPrimaryCurrency(5);
    OpenPanel();
    game.Choose("Task 1/Swap For Gems");
    EXPECT_EQ(game.Gems(), 0);
    EXPECT_FALSE(game.Shows("Make 6 combos"));

    game.Player().SetPrimaryCurrency(4);
    game.Choose("Task 0/Swap For Gems");
    game.Choose("Too Few Gems/OK");
    EXPECT_EQ(game.Gems(), 4);
    EXPECT_EQ(game.TextOf("Task 0/Text"), "Serve 70 dishes");
    EXPECT_TRUE(game.CanTap("Daily Tasks/Close"));
}

TEST_F(TaskScreensTest, OnlyAVideoWatchedToItsEndExchanges) {
    OpenPanel();
    game.WatchVideo("Task 0/Swap For Video", false);
    game.WatchVideo("Task 2/Swap For Video", true);
    EXPECT_EQ(game.TextOf("Task 0/Text"), "Serve 70 dishes");
    EXPECT_FALSE(game.Shows("Serve 70 customers"));
    EXPECT_EQ(game.Gems(), 9);
}

TEST_F(TaskScreensTest, ToastsTellOfProgressInTheOrderInWhichItCame) {
    Tasks().AddProgressToDailyTask(SERVERDCUSTOMER, 8);
    Tasks().AddProgressToDailyTask(DISH, 12);
    game.EnterMap();
    for (const auto& [task, progress] : {std::pair{"Serve 70 customers", "8"}, {"Serve 70 dishes", "12"}}) {
        // A toast has a turn of 2 seconds: up at 1.2, gone by 1.8, and the next is looked for from
        // 2.0 on.
        game.Wait(1.2f);
        EXPECT_EQ(game.TextOf("Task Toast/Text"), task);
        EXPECT_EQ(game.TextOf("Task Toast/Progress"), progress);
        game.Wait(0.6f);
        EXPECT_FALSE(game.IsVisible("Task Toast"));
        game.Wait(0.2f);
    }
    game.Choose("HUD/Regions");
    EXPECT_THAT(Tasks().taskProgress, testing::IsEmpty());
}
