#include "economy/tasks/DailyTaskManager.h"
#include "play/boosters/BoostManager.h"
#include "support/TestShift.h"

namespace {

using enum DailyTaskEnum;
using Counts = std::map<DailyTaskEnum, int>;

/// Makes every kind a task of the day, with a target that no shift reaches.
void SetEveryTask() {
    DailyTaskManager& tasks = *DailyTaskManager::Instance;
    for (const auto& [kind, element] : tasks.dailyTaskData->dailyTaskElements) {
        tasks.choosenDailyTaskData.choosenDailyTask[kind].target = 1000;
        tasks.playerDailyTaskData.playerDailyTask[kind] = {};
    }
}

Counts TasksThatAdvanced() {
    Counts counts;
    for (const auto& [kind, task] : DailyTaskManager::Instance->playerDailyTaskData.playerDailyTask) {
        if (task.progress > 0) counts[kind] = task.progress;
    }
    return counts;
}

TEST(ShiftTasks, AWonShiftCountsForEveryTaskThatItTouches) {
    struct Case {
        LevelTarget target;
        Counts own;
    };
    // One customer takes three colas in a run, at double coins. The combo's 3 coins count for its task undoubled.
    const Counts either{{DISH, 3},       {SERVERDCUSTOMER, 1}, {NUMBEROFCOMBOS, 1},
                        {COMBOCOINS, 3}, {BOOSTERUSED, 1},     {KEYS, 1}};
    for (Case row : {Case{LevelTarget::COINS, {{TIPSCOINS, 6}}}, Case{LevelTarget::LIKES, {{LIKE, 1}}}}) {
        TestShift game;
        PreparedPlayer{.level = 8, .knowsEverything = true, .upgrades = {{"colaMachine", 2}}}.Launch(game);
        SetEveryTask();
        BoostManager::instance->ActivtePriceDoubler();
        PreparedPlayer::StartShift(game, 8, ShiftTerms{.target = row.target, .length = 1, .colasEach = 3});
        game.ServeUntilOver();
        game.Await("Great");

        row.own.insert(either.begin(), either.end());
        row.own[COINS] = game.Shift().coinsEarned;
        EXPECT_EQ(TasksThatAdvanced(), row.own);
    }
}

}  // namespace
