// The loop that a player goes round, with shifts that are really played.

#include "driver/PreparedPlayer.h"
#include "driver/players/TestPlayer.h"
#include "economy/tasks/DailyTaskManager.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneHandler.h"
#include "levels/LevelManager.h"
#include "levels/map/MapGame.h"
#include "play/shift/GamePlayManager.h"

namespace {

using testing::Contains;

/// From the level popup to the success panel.
ShiftResult PlayShift(MapGame& game) {
    // Starts from an open level popup and leaves the success panel on screen, which ReturnToMap
    // needs. The shift must be won, as the panel is waited for by its "Great" button.
    game.Tap("Level Popup/Play");
    game.WaitUntil([] { return Scenes::Current() == SceneHandler::RESTAURANT_SCENE; });
    const ShiftResult result = STEADY.Play(game);
    EXPECT_TRUE(result.isWon);
    game.WaitFor("Great");
    return result;
}

// Call it only after PlayShift, while the success panel still shows. It waits for the scene change
// and then for the loading, so that the next step finds a map that can be tapped.
void ReturnToMap(MapGame& game) {
    game.Wait(2);
    game.WaitFor("Great");
    game.Tap("Great");
    game.WaitUntil([] { return Scenes::Current() == SceneHandler::MAP_SCENE; });
    game.AwaitLoading();
}

// The number counts from 1, as on the map, while LevelManager counts from 0: level 10 here is
// index 9 there.
void ChooseLevel(MapGame& game, int number) {
    game.ScrollTo(game.Level(number));
    game.Choose("Level " + std::to_string(number) + "/Level Button");
}

TEST(MapStory, TheTenthKeyBringsTheGiftAndAnExtraShiftThatComesAgain) {
    MapGame game;
    PreparedPlayer{.level = 10, .knowsEverything = true, .upgradeLevel = 2}.Launch(game);
    game.RestartToMap();
    const LevelManager& levels = *LevelManager::instance;
    while (!levels.IsTicketCollected(9)) {
        // The optional has to be empty, not zero, since a stored 0 is a real pick: the first
        // level.
        EXPECT_FALSE(game.StoredInt("PART_PREF0"));
        ChooseLevel(game, 10);
        PlayShift(game);
        ReturnToMap(game);
    }
    EXPECT_TRUE(game.IsVisible("Flying Key"));
    game.WaitUntil([&] { return game.TextOf("Gift Box/Collected") == "10"; }, 3);
    game.ChooseGate();
    game.ClaimGift();
    EXPECT_TRUE(game.IsVisible("Level 11"));

    const int pick = game.StoredInt("PART_PREF0").value();
    // The state before the extra shift, because the checks after the restart compare against it.
    const int shiftsWon = levels.GetSubLevelIndex(pick);
    const int coins = game.Coins();
    const int gems = game.Gems();
    // Opens a level other than the picked one, so that "Find Extra Shift" has to lead elsewhere: a
    // pick of 0 opens level 2, any other pick opens level 1.
    ChooseLevel(game, pick == 0 ? 2 : 1);
    game.Choose("Find Extra Shift");
    EXPECT_EQ(game.TextOf("Level Popup/Title"), "Level " + std::to_string(pick + 1) + " - 3");
    const ShiftResult extra = PlayShift(game);
    EXPECT_TRUE(game.Shows("Extra Shift"));
    ReturnToMap(game);
    EXPECT_FALSE(game.IsVisible("Flying Key"));

    // After a restart the checks see what was saved. The reference `levels` was bound before it,
    // so the instance is fetched anew below.
    game.RestartToMap();
    EXPECT_EQ(game.Coins(), coins + extra.coins);
    EXPECT_EQ(game.Gems(), gems);
    EXPECT_EQ(LevelManager::instance->GetSubLevelIndex(pick), shiftsWon + 1);
    EXPECT_TRUE(LevelManager::instance->Level(game.StoredInt("PART_PREF0").value()).isExtraShift);
}

TEST(MapStory, APlayedShiftCountsForEveryDailyTaskThatItFeeds) {
    using enum DailyTaskEnum;
    MapGame game;
    PreparedPlayer{.level = 23, .knowsEverything = true, .upgradeLevel = 2}.Launch(game);
    game.RestartToMap();
    DailyTaskManager& tasks = *DailyTaskManager::Instance;
    for (const auto& [kind, element] : tasks.dailyTaskData->dailyTaskElements) {
        // The target is far beyond one shift, so no task completes on the way, and progress starts
        // from zero, so it can be compared directly with the shift's own totals.
        tasks.choosenDailyTaskData.choosenDailyTask[kind] = {.task = element.headLine, .target = 100000};
        tasks.playerDailyTaskData.playerDailyTask[kind] = {};
    }
    const auto progress = [&](DailyTaskEnum kind) {
        return tasks.playerDailyTaskData.playerDailyTask.At(kind).progress;
    };

    ChooseLevel(game, 23);
    PlayShift(game);
    const GamePlayManager& shift = *GamePlayManager::instance;
    EXPECT_EQ(progress(DISH), shift.dishServed);
    EXPECT_EQ(progress(LIKE), shift.likesRecieved);
    EXPECT_EQ(progress(COINS), shift.coinsEarned);
    EXPECT_EQ(progress(TIPSCOINS), shift.totalTip);
    EXPECT_EQ(progress(COMBOCOINS), shift.totalCombo);
    // totalCombo is an amount of coins, as the line above shows, and not a number of combos, so
    // only whether both are above zero can be compared.
    EXPECT_EQ(progress(NUMBEROFCOMBOS) > 0, shift.totalCombo > 0);
    EXPECT_THAT(progress(SERVERDCUSTOMER), testing::AllOf(testing::Gt(0), testing::Le(shift.dishServed)));
    // Level 23 has index 22. The task may count a key only if this very shift brought it.
    EXPECT_EQ(progress(KEYS), LevelManager::instance->IsTicketCollected(22) ? 1 : 0);
    for (const DailyTaskEnum unused : {LOLIPOP, MODAK, BOOSTERUSED, SPENDCOINS}) EXPECT_EQ(progress(unused), 0);

    ReturnToMap(game);
    EXPECT_THAT(game.Texts(), Contains("/ 100000")) << "a toast tells of it";
}

}  // namespace
