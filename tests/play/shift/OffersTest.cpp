/*
 * Plays shifts to a failure and checks the offers that can rescue them, then what a broken special
 * rule does to the shift. An Offer holds the terms that lead to it, and BringUp fails the shift in
 * the way that suits those terms before it waits for the panel. The tests then use, buy or decline
 * the offer and look at boosters, gems, lives and wins.
 */
#include "levels/LevelManager.h"
#include "services/ads/HouseAds.h"
#include "support/TestShift.h"

namespace {

using enum LevelTarget;
using enum MainConstraint;
using enum SpecialConstraint;

PreparedPlayer Owning(int offers, int gems) {
    return {.level = 8, .knowsEverything = true, .gems = gems, .offers = offers};
}

struct Offer {
    std::string panel;
    ShiftTerms terms;
    // A pointer to the getter of the matching booster count, so one test body can serve the
    // different offers.
    int (PlayerManager::*owned)() const;
    const char* price;

    void BringUp(TestShift& game) const {
        // Without a special rule the shift is served to its end and misses its goal; with one, the
        // rule has to be broken.
        terms.rule == NO_CONSTRAINT ? game.ServeUntilOver() : game.BreakRule();
        game.Await(panel + "/Close");
    }
};

// The first two goals cannot be reached within their limits but can after the rescue: 2 customers
// and 3 more give the 5 dishes wanted. The third goal fits its limit, so only the broken rule
// fails that shift.
const Offer OFFERS[] = {
    {"Extra Customers", {DISHES, 5, CUSTOMERS, 2}, &PlayerManager::Extra3Cust, "Buy +3 Customer for 50"},
    {"Extra Time", {DISHES, 5, TIME, 17}, &PlayerManager::Extra30Seconds, "Buy +30 Seconds Booster for 50"},
    {"Second Chance",
     {DISHES, 3, CUSTOMERS, 3, NO_DUSTBIN},
     &PlayerManager::SecondChance,
     "Buy Second Chance Booster for 50"},
};

TEST(Offers, EachRescuesAShiftAndChargesOnceForADoubleTap) {
    for (const Offer& offer : OFFERS) {
        for (const int owned : {2, 0}) {
            SCOPED_TRACE(offer.panel + (owned ? ", owned" : ", bought"));
            TestShift game(offer.terms, Owning(owned, 120));
            offer.BringUp(game);
            EXPECT_EQ(game.Shows(offer.price), owned == 0);
            // The second tap must do nothing. Otherwise the 2 boosters would fall to 0, or the 120
            // gems to 20 where 70 are expected.
            game.PressTwice(owned ? "Use" : "Buy");
            EXPECT_EQ((game.Player().*offer.owned)(), owned ? 1 : 0);
            EXPECT_EQ(game.Player().PrimaryCurrency(), owned ? 120 : 70);

            // A tap on Close after the offer has been accepted must not take the rescue back.
            game.Tap(offer.panel + "/Close");
            game.ServeUntilOver();
            game.Await("Great");
            EXPECT_FALSE(game.IsLifeLost());
            // Levels count from 0 here, so 7 is level 8, and 1 means that one of its shifts has
            // been won.
            EXPECT_EQ(LevelManager::instance->GetSubLevelIndex(7), 1);
        }
    }
}

TEST(Offers, TooFewGemsBuyNothingAndLeaveTheOfferOpen) {
    for (const Offer& offer : OFFERS) {
        SCOPED_TRACE(offer.panel);
        // One gem short of the price of 50.
        TestShift game(offer.terms, Owning(0, 49));
        offer.BringUp(game);
        game.Tap("Buy");
        game.Await("Not Enough Gems/Close");
        EXPECT_EQ(game.Player().PrimaryCurrency(), 49);
        EXPECT_TRUE(game.Shift().IsOver());

        // The offer is still open behind the message, so with exactly 50 gems the purchase goes
        // through and leaves 0.
        game.Player().SetPrimaryCurrency(50);
        game.Tap("Not Enough Gems/Close");
        game.Press(offer.panel + "/Buy");
        EXPECT_EQ(game.Player().PrimaryCurrency(), 0);
        EXPECT_FALSE(game.Shift().IsOver());
    }
}

TEST(Offers, ADeclinedOfferCannotBeTakenAsItLeaves) {
    for (const Offer& offer : OFFERS) {
        SCOPED_TRACE(offer.panel);
        TestShift game(offer.terms);
        offer.BringUp(game);
        game.Tap(offer.panel + "/Close");
        game.Tap("Use");
        game.Await("Try Again");
        // Still 1, so the late tap on Use spent nothing.
        EXPECT_EQ((game.Player().*offer.owned)(), 1);
    }
}

TEST(Offers, EachComesOnlyOnceInAShift) {
    // Taken as a copy, because the goal is changed below and OFFERS is constant.
    for (Offer offer : OFFERS) {
        SCOPED_TRACE(offer.panel);
        // Out of reach even after the rescue, so the shift fails a second time and must go
        // straight to the result.
        offer.terms.goal = 99;
        TestShift game(offer.terms, Owning(2, 0));
        offer.BringUp(game);
        game.Tap("Use");
        game.Wait(1);
        offer.terms.rule == NO_CONSTRAINT ? game.ServeUntilOver() : game.BreakRule();
        game.Await("Try Again");
        EXPECT_EQ(game.IsVisible("Result/Cross"), offer.terms.rule != NO_CONSTRAINT);
    }
}

TEST(SpecialRule, ABreakFreezesPlayAndNothingJudgesTheLostShiftAgain) {
    struct Case {
        ShiftTerms terms;
        const char* message;
    };
    // With a goal of 0, any judgement would be a win.
    for (const auto& [terms, message] : {
             Case{{COINS, 0, TIME, 20, NO_BURN}, "No Burn"},
             Case{{COINS, 0, CUSTOMERS, 2, NO_DUSTBIN}, "Don't Trash"},
             Case{{COINS, 0, CUSTOMERS, 1, NO_CUSTOMER_LEFT}, "Don't Lose"},
         }) {
        SCOPED_TRACE(message);
        TestShift game(terms);
        game.BreakRule();
        game.Wait(1);
        EXPECT_TRUE(game.Shows(message));
        EXPECT_EQ(Time::Scale(), 0);
        game.Key(Key::ESCAPE);

        game.Press("Second Chance/Close");
        // Much longer than the 20 seconds of the first case, so a clock that still ran would have
        // ended the shift and judged it.
        game.Wait(60);
        EXPECT_TRUE(game.CanTap("Try Again"));
        EXPECT_FALSE(game.IsVisible("Success"));
        EXPECT_TRUE(game.IsLifeLost());
        EXPECT_EQ(LevelManager::instance->GetSubLevelIndex(7), 0);
    }
}

TEST(SpecialRule, LosingTheLastCustomerIsJudgedAfterASecondChance) {
    // With a goal of 0 the shift counts as won once the second chance is used. With a goal of 1 no
    // dish has been served, so the next offer comes up.
    for (const int goal : {0, 1}) {
        TestShift game({COINS, goal, CUSTOMERS, 1, NO_CUSTOMER_LEFT});
        game.Await("Second Chance/Use");
        game.Wait(5);
        game.Tap("Second Chance/Use");
        game.Await(goal == 0 ? "Great" : "Extra Customers/Use");
    }
}

TEST(SpecialRule, ABreakAsksForAnInterstitialFromTheFourthLevelOn) {
    for (const int level : {3, 4}) {
        TestShift game;
        PreparedPlayer{.level = level, .knowsEverything = true}.Launch(game);
        // Gives the advertisement time to load before the rule is broken; without it, its absence
        // at level 3 would prove nothing.
        game.Wait(HouseAds::LOADING_TIME);
        PreparedPlayer::StartShift(game, level, ShiftTerms{.rule = NO_BURN});
        game.BreakRule();
        game.Wait(3);
        EXPECT_EQ(game.IsVisible("House Advertisement"), level == 4);
    }
}

}  // namespace
