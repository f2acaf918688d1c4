/*
 * Checks when the daily prize calendar appears, what it pays and when the payment becomes final.
 * The tests write the last claim date and the day counter into storage, move the clock and enter
 * the map, then claim, double or quit through DailyGame. The day counter starts at zero, so a
 * stored 3 means the fourth prize, 300 coins. With 100 coins to start, a plain claim ends at 400
 * and a doubled one at 700.
 */
#include "economy/calendar/DailyRewardData.h"
#include "economy/daily/DailyGame.h"
#include "engine/content/Resources.h"

namespace {

// The leading space is part of the key; without it the tests would write a value under another
// name.
const std::string LAST_CLAIM = " LASTCONSUMEDDATE_DATA_PREFS";
const std::string DAY = "CurrentDay";

/// A player with 100 coins, about to open the map on the day of the 300-coin prize.
class CalendarTest : public testing::Test {
protected:
    void Arrive(int gems = 50) {
        game.LaunchAt(12, gems);
        // Set after the launch, so that the prepared player can't overwrite it. Moving the clock
        // by 24 hours then makes a new prize due.
        game.Stored().Set(DAY, 3);
        game.MoveClock(24);
    }

    void OpenCalendar() {
        game.EnterMap();
        ASSERT_TRUE(game.OffersPrize());
    }

    DailyGame game;
};

}  // namespace

TEST(Calendar, ShowsFromLevelFiveOnceADayAndStartsOverAfterAGap) {
    struct Case {
        int level;
        /// It is now 3 March, at ten.
        const char* lastClaim;
        int storedDay;
        bool shows;
        int day;
    };
    // Dates count, not hours: a claim at 23:59 yesterday allows another today, one at midnight
    // today doesn't. A missed day, a finished week, a negative day or an unreadable date starts
    // again at 0, while a claim in the future shows nothing. Without an earlier claim, only level
    // 5 itself opens the calendar.
    for (const Case c : {
             Case{4, nullptr, 2, false, 2},
             Case{5, nullptr, 2, true, 0},
             Case{6, nullptr, 2, false, 2},
             Case{5, "2000-01-01 00:00:00", 0, false, 0},
             Case{6, "2000-01-01 00:00:00", 0, true, 0},
             Case{6, "2025-03-03 00:00:00", 3, false, 3},
             Case{6, "2025-03-02 23:59:00", 3, true, 3},
             Case{6, "2025-03-02 00:00:00", 7, true, 0},
             Case{6, "2025-03-01 23:59:00", 3, true, 0},
             Case{6, "2025-03-09 10:00:00", 3, false, 3},
             Case{6, "2025-03-02 10:00:00", -4, true, 0},
             Case{6, "damaged", 3, true, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.level << " " << (c.lastClaim ? c.lastClaim : "never"));
        DailyGame game;
        game.LaunchAt(c.level);
        // Clears any date the launch has stored, so a null lastClaim really means never claimed.
        game.Stored().Delete(LAST_CLAIM);
        if (c.lastClaim) game.Stored().Set(LAST_CLAIM, c.lastClaim);
        game.Stored().Set(DAY, c.storedDay);
        game.EnterMap();
        EXPECT_EQ(game.OffersPrize(), c.shows);
        EXPECT_EQ(game.StoredInt(DAY), c.day);
    }
}

TEST_F(CalendarTest, TheMapsCheckerWaitsForTheClaim) {
    game.LaunchAt(5);
    game.Stored().Delete(LAST_CLAIM);
    OpenCalendar();
    // The level popup is held back while the calendar is open and comes up once the prize is
    // taken.
    EXPECT_FALSE(game.IsVisible("Level Popup"));
    game.ClaimPrize();
    EXPECT_FALSE(game.IsVisible("Calendar"));
    EXPECT_TRUE(game.CanTap("Level Popup/Play"));
}

TEST_F(CalendarTest, ShowsEarlierPrizesAndPaysAtTheClosingTap) {
    Arrive();
    OpenCalendar();
    EXPECT_EQ(game.TextOf("Day 1/Quantity"), "100");
    EXPECT_EQ(game.TextOf("Day 3/Quantity"), "5");
    EXPECT_FALSE(game.IsVisible("Day 4/Quantity"));
    EXPECT_FALSE(game.IsVisible("Double For Gems"));
    EXPECT_FALSE(game.MapScrolls());

    game.Choose("Calendar/Claim");
    game.AwaitPrizeCard();
    EXPECT_EQ(game.TextOf("Prize Card/Count"), "300");
    // The day moves on as soon as the card has turned, but the coins are added only at the tap
    // that closes it.
    EXPECT_EQ(game.StoredInt(DAY), 4);
    EXPECT_EQ(game.Coins(), 100);
    game.TapPrizeCard();
    EXPECT_EQ(game.Coins(), 400);
    EXPECT_TRUE(game.MapScrolls());
    game.ReturnAfter(0);
    EXPECT_EQ(game.Coins(), 400);
}

TEST_F(CalendarTest, QuittingNeitherLosesThePrizeNorRepeatsIt) {
    Arrive();
    game.RunOutOfVideos();
    OpenCalendar();
    game.Tap("Calendar/Claim");
    // Too short for the card to turn, so quitting now must leave the claim unused.
    game.Wait(0.3f);
    game.ReturnAfter(0);
    ASSERT_TRUE(game.OffersPrize()) << "the card had not turned yet";
    EXPECT_EQ(game.Coins(), 100);

    game.Choose("Calendar/Claim");
    game.AwaitPrizeCard();
    // Quitting with the card open still pays the 300 coins by the next start. The second restart
    // shows that they aren't paid again.
    for (int restart = 0; restart < 2; ++restart) {
        game.ReturnAfter(0);
        EXPECT_FALSE(game.OffersPrize());
        EXPECT_EQ(game.Coins(), 400);
    }
}

TEST_F(CalendarTest, GemsDoubleThePrizeOnceAndForGood) {
    for (const bool doublesFirst : {true, false}) {
        SCOPED_TRACE(doublesFirst);
        game.Kill();
        Arrive(30);
        // The gem button is offered when no video is available; with videos it stays hidden.
        game.RunOutOfVideos();
        OpenCalendar();
        // Both positions are noted before the first tap, because the buttons may be gone by the
        // time the later taps fall.
        const Vec2 claim = game.PointOf(game.Find("Calendar/Claim"));
        const Vec2 doubling = game.PointOf(game.Find("Double For Gems"));
        for (const Vec2& button :
             doublesFirst ? std::vector{doubling, doubling, claim} : std::vector{claim, doubling}) {
            game.Tap(button);
        }
        // Doubling costs 10 gems once, however often it is tapped. After a plain claim, a late tap
        // on doubling must take nothing.
        EXPECT_EQ(game.Gems(), doublesFirst ? 20 : 30);
        // A plain claim is the player's once its card has turned; one paid for, at once.
        if (!doublesFirst) game.AwaitPrizeCard();
        game.ReturnAfter(0);
        EXPECT_FALSE(game.OffersPrize());
        EXPECT_EQ(game.Coins(), doublesFirst ? 700 : 400);
        EXPECT_EQ(game.Gems(), doublesFirst ? 20 : 30);
    }
}

TEST_F(CalendarTest, DoublingIsOfferedForMoreGemsThanItCosts) {
    // The price is 10 gems, but holding exactly 10 isn't enough for the offer to appear.
    for (const int gems : {10, 11}) {
        game.Kill();
        Arrive(gems);
        game.RunOutOfVideos();
        OpenCalendar();
        EXPECT_EQ(game.Shows("Claim x2"), gems == 11) << gems;
    }
}

TEST_F(CalendarTest, OnlyAVideoWatchedToItsEndDoubles) {
    for (const bool watches : {false, true}) {
        game.Kill();
        Arrive();
        OpenCalendar();
        game.WatchVideo("Double For Video", false);
        // Closing the video early must not use up the day, so the prize can still be claimed or
        // doubled afterwards.
        EXPECT_EQ(game.StoredInt(DAY), 3);
        if (watches) {
            game.WatchVideo("Double For Video", true);
        } else {
            game.Choose("Calendar/Claim");
        }
        game.TapPrizeCard();
        EXPECT_EQ(game.Coins(), watches ? 700 : 400);
    }
}

TEST_F(CalendarTest, ATimerPrizeGivesInfiniteLives) {
    Arrive();
    // Index 3 is the day Arrive stores. The entry is changed through a reference before the
    // calendar opens, so the calendar shows the timer prize.
    DailyRewardsList& prize =
        Resources::Shipped().Load<DailyRewardData>("DailyReward/DailyRewardData")->dailyRewardsLists[3];
    prize.prizeName = Items::TIMER;
    prize.quentity = 30;
    OpenCalendar();
    game.ClaimPrize();
    // Matches 29:50 to 29:59, which leaves up to ten seconds for the card to close after 30
    // minutes were granted.
    EXPECT_THAT(game.Texts(), testing::Contains(testing::HasSubstr("29:5")));
}
