/*
 * Checks the daily tasks by what the manager holds and by three stored records: the day, the
 * chosen tasks and their progress. The fixture starts the game twice, first to have a player whose
 * level can be raised and then to load a known choice of tasks; tests that write records of their
 * own also write first and restart after. The helpers read the manager anew at each call, so no
 * reference is carried over a restart.
 */
#include <set>

#include "economy/lives/EnergyManager.h"
#include "economy/tasks/DailyTaskManager.h"
#include "engine/content/Json.h"
#include "framework/events/EventManager.h"
#include "framework/profile/PlayerManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

const std::string DAY = "DailyTaskLastCompletedDay";
const std::string CHOICE = "StoreAndSeletedIndex";
const std::string PROGRESS = "PlayerDailyTaskData";
// The numbers stand for DISH, NUMBEROFCOMBOS and SERVERDCUSTOMER; the index picks one of a kind's
// three variants, counted from 0.
const std::string DISHES_COMBOS_CUSTOMERS =
    R"([{"dailyTaskEnum":2,"index":1},{"dailyTaskEnum":7,"index":0},{"dailyTaskEnum":11,"index":2}])";

DailyTaskManager& Tasks() { return *DailyTaskManager::Instance; }
PlayerManager& Player() { return *PlayerManager::instance; }

std::vector<DailyTaskEnum> Kinds() {
    std::vector<DailyTaskEnum> kinds;
    for (const auto& [kind, task] : Tasks().choosenDailyTaskData.choosenDailyTask) kinds.push_back(kind);
    return kinds;
}

std::vector<int> ProgressByRow() {
    std::vector<int> progress;
    for (const auto& [kind, state] : Tasks().playerDailyTaskData.playerDailyTask) progress.push_back(state.progress);
    return progress;
}

/// A player at level 22 whose tasks are 70 dishes, 6 combos and 70 customers.
class DailyTaskManagerTest : public GameTest {
protected:
    void SetUp() override {
        game.Start();
        Player().SetLevelNo("22");
        game.Stored().Set(CHOICE, DISHES_COMBOS_CUSTOMERS);
        game.Restart();
    }
};

}  // namespace

TEST_F(DailyTaskManagerTest, OpensAtLevel22) {
    for (const int level : {21, 22}) {
        Player().SetLevelNo(std::to_string(level));
        // SetUp has left records behind, so they must go before the level decides whether new ones
        // are made.
        for (const std::string& key : {DAY, CHOICE, PROGRESS}) game.Stored().Delete(key);
        game.Restart();
        Tasks().AddProgressToDailyTask(DailyTaskEnum::DISH, 1);
        EXPECT_EQ(Kinds().size(), level == 22 ? 3u : 0u);
        for (const std::string& key : {DAY, CHOICE, PROGRESS}) EXPECT_EQ(game.StoredText(key).has_value(), level == 22);
    }
}

TEST_F(DailyTaskManagerTest, ProgressStopsAtTheTargetAndIsPaidOnce) {
    using enum DailyTaskEnum;
    Tasks().AddProgressToDailyTask(SERVERDCUSTOMER, -4);
    Tasks().AddProgressToDailyTask(KEYS, 1);
    Tasks().AddProgressToDailyTask(NUMBEROFCOMBOS, 4);
    Tasks().AddProgressToDailyTask(DISH, 12);
    Tasks().AddProgressToDailyTask(NUMBEROFCOMBOS, 4);
    // Kinds that moved, in the order of their first progress and each once. KEYS is none of the
    // three tasks, and the -4 leaves the customers at 0.
    EXPECT_THAT(Tasks().taskProgress, ElementsAre(NUMBEROFCOMBOS, DISH));

    // Row 0 has 12 dishes of 70 and pays nothing; row 1 stopped at its target of 6 and pays on the
    // first call alone.
    for (const int row : {0, 1, 1}) Tasks().CollectReward(row);
    EXPECT_EQ(Player().SecondaryCurrency(), 100 + 80);
    EXPECT_EQ(game.StoredText(PROGRESS),
              R"({"playerDailyTask":{"DISH":{"progress":12,"IsRewardClaim":false},)"
              R"("NUMBEROFCOMBOS":{"progress":6,"IsRewardClaim":true},)"
              R"("SERVERDCUSTOMER":{"progress":0,"IsRewardClaim":false}},"selectedDailyTaskReward":0})");
}

TEST_F(DailyTaskManagerTest, OnlyALaterDateBringsNewTasks) {
    Tasks().AddProgressToDailyTask(DailyTaskEnum::DISH, 12);
    game.Stored().Set("GiftTaken", std::int64_t{1});
    for (const double hours : {13, -72, 72}) {  // To eleven at night, three days back, and there again.
        game.MoveClock(hours);
        game.Restart();
        EXPECT_EQ(game.StoredText(CHOICE), DISHES_COMBOS_CUSTOMERS);
        EXPECT_THAT(ProgressByRow(), ElementsAre(12, 0, 0));
    }
    // One hour on from eleven at night is a new date. That counts, not the 14 hours since the
    // start, and moving the clock back brought nothing new.
    game.MoveClock(1);
    game.Restart();
    EXPECT_NE(game.StoredText(CHOICE), DISHES_COMBOS_CUSTOMERS);
    EXPECT_THAT(ProgressByRow(), ElementsAre(0, 0, 0));
    EXPECT_FALSE(game.StoredInt("GiftTaken"));
}

TEST_F(DailyTaskManagerTest, DaysHaveThreeKindsAndEveryVariantComesUp) {
    std::set<std::string> texts;
    for (int day = 0; day < 300; ++day) {
        Tasks().ResetTask();
        ASSERT_EQ(Kinds().size(), 3u);
        for (const auto& [kind, task] : Tasks().choosenDailyTaskData.choosenDailyTask) texts.insert(task.task);
    }
    EXPECT_EQ(texts.size(), 12u * 3);
}

TEST_F(DailyTaskManagerTest, AnExchangeChangesOnlyItsRow) {
    for (const DailyTaskEnum kind : Kinds()) Tasks().AddProgressToDailyTask(kind, 2);
    for (int exchange = 0; exchange < 30; ++exchange) {
        const DailyTaskEnum before = Kinds()[1];
        // The row is chosen first, because the event carries no argument to name it.
        Tasks().SetIndexForRefreshTask(1);
        EventManager::RaiseOnRefreshTask();
        ASSERT_THAT(Kinds(), ElementsAre(DailyTaskEnum::DISH, testing::Ne(before), DailyTaskEnum::SERVERDCUSTOMER));
    }
    EXPECT_THAT(Tasks().taskProgress, ElementsAre(DailyTaskEnum::DISH, DailyTaskEnum::SERVERDCUSTOMER));
    const std::vector<DailyTaskEnum> kinds = Kinds();
    game.Restart();
    EXPECT_EQ(Kinds(), kinds);
    EXPECT_THAT(ProgressByRow(), ElementsAre(2, 0, 2));
}

TEST_F(DailyTaskManagerTest, DamagedRecordsAreMadeAnew) {
    const auto choiceEndingIn = [](const std::string& last) {
        return R"([{"dailyTaskEnum":2,"index":1},{"dailyTaskEnum":7,"index":0},)" + last + "]";
    };
    // Among the choices, 12 is not a kind, index 3 lies past the three variants, and kind 2 comes
    // twice, although each of these reads as JSON. The progress records break off, name an unknown
    // kind, or hold null.
    const std::pair<std::string, std::string> cases[] = {
        {DAY, "Monday"},
        {CHOICE, "[{"},
        {CHOICE, "[]"},
        {CHOICE, choiceEndingIn(R"({"dailyTaskEnum":12,"index":0})")},
        {CHOICE, choiceEndingIn(R"({"dailyTaskEnum":3,"index":3})")},
        {CHOICE, choiceEndingIn(R"({"dailyTaskEnum":2,"index":0})")},
        {PROGRESS, "{"},
        {PROGRESS, R"({"playerDailyTask":{"SAMOSA":{"progress":1}}})"},
        {PROGRESS, R"({"playerDailyTask":null})"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        game.Stored().Set(key, text);
        game.Restart();
        // One step on each row gives 1, 1, 1 only if three rows exist and all began at nought.
        for (const DailyTaskEnum kind : Kinds()) Tasks().AddProgressToDailyTask(kind, 1);
        EXPECT_THAT(ProgressByRow(), ElementsAre(1, 1, 1));
        EXPECT_NE(game.StoredText(key), text);
    }
}

TEST_F(DailyTaskManagerTest, AGiftsAmountIsDrawnFromItsRangeOrElseFixed) {
    std::set<int> amounts;
    DailyTaskManager::onGiftDrawn.Add(Tasks(), [&](const DailyTaskReward& gift) { amounts.insert(gift.quentity); });
    Tasks().dailyTaskData->dailyTaskRewards = {{Items::GEMS, {}, 2, 5, 0}, {Items::COINS, {}, 0, 0, 50}};
    for (int draw = 0; draw < 100; ++draw) Tasks().SetGiftItem();
    // The upper end of the range is left out: 2 to 5 yields 2, 3 and 4. The second gift has an
    // empty range and gives its fixed 50.
    EXPECT_THAT(amounts, ElementsAre(2, 3, 4, 50));
}

TEST_F(DailyTaskManagerTest, EveryKindOfRewardIsCredited) {
    Player().playerData.consumableData = ConsumableData{.sc = {0}};
    for (int kind = 0; kind <= static_cast<int>(Items::TIMER); ++kind) {
        // Each kind gets its own amount, so a reward credited to the wrong field shows: kind 1
        // pays 2, which must turn up in pc. The timer's 10 counts as minutes, 10 * 60 seconds.
        EventManager::RaiseOnRewardClaim(static_cast<Items>(kind), kind + 1);
    }
    EXPECT_EQ(ToJson(Player().playerData.consumableData),
              R"({"pc":2,"sc":[1],"lolipop":4,"lolipopStorage":0,"dazzlers":3,"extra30Secs":8,"extra3Cust":9,)"
              R"("secondChance":0,"instantCook":5,"priceDoubler":7,"burnProof":6})");
    EXPECT_TRUE(EnergyManager::IsInfinite());
    EXPECT_EQ(EnergyManager::Instance->GetInfiniteEnergyTime(), 10 * 60);
}
