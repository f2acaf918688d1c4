/*
 * Plays the happiness tasks through the map's own buttons and lets game time pass, then checks
 * coins, gems, what is visible and what is stored. The fixture seeds the stored choice before the
 * map opens, so the tests know how long the tasks take. Later visits go through ReturnAfter, which
 * ends the game, so what they show has to come back from storage.
 */
#include <set>

#include "economy/daily/DailyGame.h"
#include "economy/happiness/DailyHappinessManager.h"
#include "engine/content/Json.h"

namespace {

const std::string CHOICE = "SelectedList";
const std::string DONE = "CompletedTaskIndex";

/// A player with 100 coins, on the map, whose tasks take 1:00, 2:00 and 1:00.
class HappinessTest : public testing::Test {
protected:
    void SetUp() override {
        game.LaunchAt(22);
        game.Stored().Set("DailyHappinessLastCompletedDay", "2025-03-03 08:00:00");
        game.Stored().Set(CHOICE, "[0,2,6]");
        game.EnterMap();
    }

    std::set<int> Drawn() {
        const auto positions = FromJson<std::vector<int>>(game.StoredText(CHOICE).value()).value();
        return {positions.begin(), positions.end()};
    }

    DailyGame game;
};

}  // namespace

TEST_F(HappinessTest, ATaskPaysWhenItsTimeIsUpAndStaysDoneForTheDay) {
    game.Choose("HUD/Happiness");
    EXPECT_FALSE(game.MapScrolls());
    game.Tap("Activity 2/Start");
    // Half a second into 1:00 leaves 59.5, shown rounded down as 00:59; after 59 more the clock
    // reads 00:00 with half a second to run, so nothing is paid yet.
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("Happiness Timer/Time"), "00:59");
    game.Wait(59);
    EXPECT_EQ(game.TextOf("Happiness Timer/Time"), "00:00");
    EXPECT_EQ(game.Coins(), 100);
    game.Wait(1);
    EXPECT_EQ(game.Coins(), 200);

    game.Tap("Activity 0/Start");
    game.Wait(61);
    EXPECT_EQ(game.StoredText(DONE), "[2,0]");
    game.Choose("Happiness Tasks/Close");
    EXPECT_TRUE(game.MapScrolls());

    for (const double hours : {1, -48}) {
        game.ReturnAfter(hours);
        game.Choose("HUD/Happiness");
        EXPECT_EQ(game.TextOf("Activity 1/Text"), "Close your eyes and breathe slowly");
        EXPECT_TRUE(game.IsVisible("Activity 0/Done") && game.CanTap("Activity 1/Start"));
    }
    EXPECT_EQ(game.Coins(), 300);

    // The visits at 1 and -48 hours count as the same day; 72 more puts the clock about 25 hours
    // past the first, which is a new one.
    game.ReturnAfter(72);
    EXPECT_EQ(game.StoredText(DONE), "-1");
    EXPECT_NE(game.StoredText(CHOICE), "[0,2,6]");
    EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(HappinessTest, ClosingTheTimerGivesTheTaskUp) {
    game.Choose("HUD/Happiness");
    game.Tap("Activity 0/Start");
    // The task ends at 60 seconds, so the two seconds after the close would pay it if the timer
    // still ran.
    game.Wait(59.85f);
    game.Choose("Happiness Timer/Close");
    game.Wait(2);
    EXPECT_EQ(game.Coins(), 100);
    EXPECT_TRUE(game.CanTap("Activity 0/Start"));
}

TEST_F(HappinessTest, AGemTaskOfNoTimePaysGemsAtOnce) {
    HappinessTask& task = DailyHappinessManager::Instance->choosenHappinessTask[1];
    task = {"Blink", RewardTypeForHappness::GEMS, 3, 0, 0, task.emojiSprite};
    game.Choose("HUD/Happiness");
    // The second tap must not pay again: 50 + 3 gives 53, not 56.
    game.DoubleTap("Activity 1/Start");
    game.Wait(1);
    EXPECT_EQ(game.Gems(), 53);
    EXPECT_EQ(game.Coins(), 100);
    EXPECT_FALSE(game.IsVisible("Happiness Timer"));
}

TEST_F(HappinessTest, ADamagedListIsDrawnAnew) {
    for (const char* damaged : {"[1,2,99]", "[1]", "{"}) {
        game.Stored().Set(CHOICE, damaged);
        game.Stored().Set(DONE, "[1]");
        game.ReturnAfter(0);
        game.Choose("HUD/Happiness");
        EXPECT_THAT(Drawn(), testing::AllOf(testing::SizeIs(3), testing::Not(testing::Contains(99))));
        // The done mark belongs to the place in the list, so it outlasts the new draw.
        EXPECT_TRUE(game.IsVisible("Activity 1/Done"));
    }
}
