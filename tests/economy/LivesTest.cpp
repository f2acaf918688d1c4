/*
 * Tests how lives are lost, regained with time and made unlimited, without any map on screen. A
 * test changes the lives, restarts the game with the clock moved, and then triggers the catching
 * up that an opening map would, listening for the countdown it announces. Time is reckoned from a
 * stored start of the running interval, so most cases come down to that start, the present time
 * and the number of lives. The restart alone does not catch up; OpenMap has to follow before
 * amounts are compared.
 */
#include "economy/lives/EnergyManager.h"
#include "framework/events/EventManager.h"
#include "framework/time/StoredTime.h"
#include "levels/LevelManager.h"
#include "play/shift/GamePlayManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

// In seconds, the unit of the countdowns and of ComeBackAfter.
constexpr int MINUTE = 60;
const std::string REFILL_START = "LastEnergyAddedTime";

EnergyManager& Lives() { return *EnergyManager::Instance; }

/// The rules alone, with the test in the place of the map's lives view.
class LivesTest : public GameTest {
protected:
    void SetUp() override { game.Start(); }

    int Stored() { return game.StoredInt("EnergyAmount").value(); }

    void ComeBackAfter(int seconds) {
        // Taken before the restart and set again after it, so the time the restart itself takes
        // does not count and the countdowns can be compared exactly.
        const LocalTime left = game.calendar.Now();
        game.Restart();
        game.calendar.Set(left + std::chrono::seconds(seconds));
    }

    /// Catches up as the opening map does, and answers with the seconds on the countdown that it starts, if any.
    std::optional<float> OpenMap() {
        const auto note = [this](float seconds) { countdown = seconds; };
        // The listeners have to be in place before OnReset, which announces the countdown. The old
        // value is cleared first, so an empty answer means that none was started.
        EnergyManager::onStartRefillCountdown.Add(Lives(), note);
        EnergyManager::onStartInfiniteCountdown.Add(Lives(), note);
        countdown.reset();
        Lives().OnReset();
        return countdown;
    }

    std::optional<float> countdown;
};

}  // namespace

TEST_F(LivesTest, ComeBackWhileTheGameIsClosed) {
    EXPECT_EQ(Stored(), 5);
    struct Case {
        int lost, secondsAway, lives;
        std::optional<float> countdown;
    };
    // Whole intervals of twenty minutes give lives and the rest runs on. In the fifth case one
    // life is left; 50 minutes bring two and use ten of the next twenty, which makes three lives
    // and ten minutes to go. A clock set back by five minutes costs nothing and gives no life:
    // fifteen minutes remain.
    const Case cases[] = {
        {0, 30 * MINUTE, 5, {}},          {1, 20 * MINUTE - 1, 4, 1},       {1, 20 * MINUTE, 5, {}},
        {2, 20 * MINUTE, 4, 20 * MINUTE}, {4, 50 * MINUTE, 3, 10 * MINUTE}, {4, 200 * MINUTE, 5, {}},
        {3, -5 * MINUTE, 2, 15 * MINUTE},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases);
        // Back to full lives, so that the losses of one case do not carry over into the next.
        Lives().Initialize();
        if (row.lost > 0) Lives().UseEnergy(row.lost);
        ComeBackAfter(row.secondsAway);
        // The second opening at the same moment must find nothing more to add.
        for (int opening = 0; opening < 2; ++opening) {
            EXPECT_EQ(OpenMap(), row.countdown);
            EXPECT_EQ(Stored(), row.lives);
            EXPECT_EQ(game.StoredText(REFILL_START) == "-1", row.lives == 5);
        }
    }
}

// Fifteen minutes of the first life's interval have passed when the second is lost, so five
// remain, not twenty.
TEST_F(LivesTest, ASecondLossKeepsTheRunningIntervalAndEachRefillStartsTheNext) {
    Lives().UseEnergy(1);
    ComeBackAfter(15 * MINUTE);
    Lives().UseEnergy(1);
    EXPECT_EQ(OpenMap(), 5 * MINUTE);

    Lives().OnEnergyFill();
    EXPECT_EQ(countdown, 20 * MINUTE);
    EXPECT_EQ(StoredTime::SecondsSince(REFILL_START), 0);
    // Cleared so that the check below can tell a new countdown from the one just seen: the fifth
    // life must not start another.
    countdown.reset();
    Lives().OnEnergyFill();
    EXPECT_EQ(Stored(), 5);
    EXPECT_FALSE(countdown);
}

TEST_F(LivesTest, ARefillBeforeTheMapHasEverOpenedFillsUp) {
    Lives().UseEnergy(2);
    // Three lives and five more stop at five, even though OnReset has not run yet.
    Lives().AddEnergy(5);
    EXPECT_EQ(Stored(), 5);
}

TEST_F(LivesTest, ARefillStartThatDoesNotParseIsLongPast) {
    Lives().UseEnergy(5);
    // A time in another format than the one the game stores. It must give the lives back rather
    // than leave the player waiting at none.
    game.Stored().Set(REFILL_START, "3/3/25 10:00");
    OpenMap();
    EXPECT_EQ(Stored(), 5);
}

TEST_F(LivesTest, InfiniteLivesResumeRestartAndEndFull) {
    Lives().InfiniteLife(30, 0);
    Lives().UseEnergy(1);
    ComeBackAfter(10 * MINUTE);
    EXPECT_EQ(OpenMap(), 20 * MINUTE);
    // A new period takes the place of the twenty minutes still left and does not add to them.
    Lives().InfiniteLife(15, 30);
    EXPECT_EQ(countdown, 15 * MINUTE + 30);

    // Half a minute longer than the period, so it ends while the game is closed.
    ComeBackAfter(16 * MINUTE);
    std::vector<std::string> events;
    EventManager::onInfiniteLifeOver.Add(Lives(), [&] { events.push_back("over"); });
    EventManager::onEnergyfull.Add(Lives(), [&] { events.push_back("full"); });
    EventManager::onEnergyChange.Add(Lives(), [&](int lives) { events.push_back(std::to_string(lives)); });
    EXPECT_FALSE(OpenMap());
    // The order matters to listeners: the period is over before the lives are reported as full,
    // and the amount comes last.
    EXPECT_THAT(events, ElementsAre("over", "full", "5"));
    EXPECT_FALSE(game.StoredText("InfiniteLife"));
}

TEST_F(LivesTest, QuittingDuringAShiftCostsALifeIfThereIsOneToLose) {
    struct Case {
        int lost;
        bool isInfinite;
        int livesAfter;
    };
    for (const Case& row : {Case{0, false, 4}, {5, false, 0}, {0, true, 5}}) {
        SCOPED_TRACE(row.livesAfter);
        Lives().Initialize();
        if (row.lost > 0) Lives().UseEnergy(row.lost);
        if (row.isInfinite) Lives().InfiniteLife(30, 0);
        LevelManager::instance->LoadLevel(0);
        // The shift has to be under way before the restart, since quitting is charged only then.
        game.WaitUntil([] { return GamePlayManager::instance != nullptr; });
        game.Restart();
        EXPECT_EQ(Stored(), row.livesAfter);
        // A missing life keeps an interval running; with unlimited lives none was lost, so none
        // starts.
        EXPECT_EQ(StoredTime::IsSet(REFILL_START), !row.isInfinite);
    }
}
