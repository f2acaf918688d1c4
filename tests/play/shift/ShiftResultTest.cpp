#include "framework/settings/Constants.h"
#include "levels/LevelManager.h"
#include "play/boosters/BoostManager.h"
#include "play/hud/RestaurantUI.h"
#include "play/popups/GameOverPopUp_New.h"
#include "support/TestShift.h"
#include "tutorials/TutorialManager.h"

namespace {

using enum LevelTarget;
using enum MainConstraint;
using enum SpecialConstraint;

constexpr int STARTING_COINS = 100;
constexpr int STARTING_GEMS = 50;

struct Played {
    ShiftTerms terms;
    int coins;
};

/// Two customers are served in each, which reaches the goal exactly.
const Played EVERY_KIND[] = {
    {{COINS, 8, CUSTOMERS, 2}, 8},
    {{DISHES, 2, CUSTOMERS, 2, NO_BURN}, 20},
    {{LIKES, 2, CUSTOMERS, 2, NO_CUSTOMER_LEFT}, 20},
    {{COINS, 8, TIME, 17, NO_DUSTBIN}, 8},
    {{DISHES, 2, TIME, 17}, 20},
    {{LIKES, 2, TIME, 17}, 20},
};

TEST(ShiftResult, ReachingTheTargetPaysOnceAndIsStored) {
    for (const auto& [terms, coins] : EVERY_KIND) {
        SCOPED_TRACE(testing::Message() << int(terms.target) << " within " << terms.length);
        TestShift game(terms);
        EXPECT_EQ(game.TextOf("Target/Progress"), "0 / " + std::to_string(terms.goal));
        EXPECT_EQ(game.IsVisible("HUD/Rule"), terms.rule != NO_CONSTRAINT);
        game.ServeUntilOver();
        game.Await("Great");
        EXPECT_EQ(game.TextOf("Coins/Total"), "x" + std::to_string(coins));
        game.PressTwice("Great");
        game.WaitForMap();
        EXPECT_FALSE(game.IsLifeLost());

        game.KillAndRestart();
        EXPECT_EQ(game.Player().SecondaryCurrency(), STARTING_COINS + coins);
        EXPECT_EQ(game.Player().PrimaryCurrency(), STARTING_GEMS + 1);
        EXPECT_EQ(LevelManager::instance->GetSubLevelIndex(7), 1);
        EXPECT_EQ(game.StoredInt("No Loss70"), 1);
    }
}

TEST(ShiftResult, TheTotalShownIsWhatWasPaidAlsoWhenDishesOutnumberLikes) {
    TestShift game(ShiftTerms{.target = LIKES, .goal = 1, .length = 1, .colasEach = 2});
    game.ServeUntilOver();
    game.Await("Great");
    game.Wait(6);
    EXPECT_GE(game.Player().SecondaryCurrency(), STARTING_COINS + 20);
    EXPECT_EQ(game.TextOf("Coins/Total"), "x" + std::to_string(game.Player().SecondaryCurrency() - STARTING_COINS));
}

TEST(ShiftResult, FallingOneShortPaysNothingAndCostsALife) {
    for (auto [terms, coins] : EVERY_KIND) {
        SCOPED_TRACE(testing::Message() << int(terms.target) << " within " << terms.length);
        ++terms.goal;
        TestShift game(terms);
        game.ServeUntilOver();
        game.Press(terms.limit == TIME ? "Extra Time/Close" : "Extra Customers/Close");
        game.Await("Try Again");
        EXPECT_EQ(game.TextOf("Bar Area"), std::to_string(terms.goal - 1) + " / " + std::to_string(terms.goal));
        EXPECT_TRUE(game.IsLifeLost());
        game.PressTwice("Try Again");
        game.WaitForMap();

        EXPECT_EQ(game.Player().SecondaryCurrency(), STARTING_COINS);
        EXPECT_EQ(game.Player().PrimaryCurrency(), STARTING_GEMS);
        EXPECT_EQ(LevelManager::instance->GetSubLevelIndex(7), 0);
        EXPECT_EQ(game.StoredInt("No Loss70"), 2);
    }
}

TEST(ShiftResult, TheShiftsOfALevelPayTheirGemsAndOneOfThemTheKey) {
    TestShift game;
    PreparedPlayer{.level = 6, .knowsEverything = true}.Launch(game);
    struct Case {
        const char* title;
        int gemsSoFar;
        bool hasKey;
    };
    for (const Case& shift :
         {Case{"Level 6 - 1", 1, false}, Case{"Level 6 - 2", 2, true}, Case{"Level 6 - 3", 4, false}}) {
        PreparedPlayer::StartShift(game, 6, ShiftTerms{.length = 1});
        game.ServeUntilOver();
        game.Await("Great");
        game.Wait(1);
        EXPECT_TRUE(game.Shows(shift.title));
        EXPECT_EQ(game.IsVisible("Prizes/Key"), shift.hasKey) << shift.title;
        EXPECT_EQ(game.Player().PrimaryCurrency(), STARTING_GEMS + shift.gemsSoFar);
        game.Tap("Great");
        game.WaitForMap();
    }
}

TEST(ShiftResult, AnExtraShiftPaysCoinsAloneAndIsPickedAnew) {
    TestShift game;
    PreparedPlayer{.level = 11, .knowsEverything = true}.Launch(game);
    const int pick = game.StoredInt("PART_PREF0").value();
    PreparedPlayer::StartShift(game, pick + 1, ShiftTerms{.length = 1});
    game.ServeUntilOver();
    game.Await("Great");

    EXPECT_TRUE(game.Shows("Extra Shift"));
    EXPECT_EQ(game.Player().SecondaryCurrency(), STARTING_COINS + 4);
    EXPECT_EQ(game.Player().PrimaryCurrency(), STARTING_GEMS);
    EXPECT_EQ(game.Player().playerData.levelData[pick].p, 4);
    EXPECT_FALSE(game.StoredInt("PART_PREF0"));
    game.Tap("Great");
    game.WaitForMap();
    EXPECT_TRUE(game.StoredInt("PART_PREF0"));
}

TEST(ShiftResult, TheBonusesCountUpToWhatWasPaidAndAWholeVideoPaysItAgain) {
    TestShift game;
    PreparedPlayer{.level = 8, .knowsEverything = true, .upgrades = {{"colaMachine", 2}}}.Launch(game);
    game.Stored().Set("removeads", std::int64_t{1});
    BoostManager::instance->ActivtePriceDoubler();
    PreparedPlayer::StartShift(game, 8, ShiftTerms{.length = 1, .colasEach = 3});
    EXPECT_TRUE(game.IsVisible("Level Boosters/Double Coins"));
    game.ServeUntilOver();
    game.Await("Great");

    const int halfCombo = static_cast<int>(game.Shift().totalCombo) / 2;
    const int paid = 2 * (3 * 4 + halfCombo);
    ASSERT_GT(halfCombo, 0);
    EXPECT_EQ(game.TextOf("Coins/Total"), "x12");
    EXPECT_TRUE(game.Shows("+" + std::to_string(halfCombo) + " COMBO"));
    game.Wait(7);
    EXPECT_EQ(game.TextOf("Coins/Total"), "x" + std::to_string(paid));

    game.Press("Watch");
    game.Press("House Advertisement/Close");
    game.Wait(2);
    EXPECT_EQ(game.Player().SecondaryCurrency(), STARTING_COINS + paid);

    game.Press("Watch");
    game.Press("Collect");
    game.Wait(0.6f);
    game.Tap("Watch");
    game.Wait(5);
    EXPECT_EQ(game.Player().SecondaryCurrency(), STARTING_COINS + 2 * paid);
    EXPECT_EQ(game.TextOf("Coins/Total"), "x" + std::to_string(2 * paid));
    EXPECT_FALSE(game.IsVisible("House Advertisement"));

    game.Tap("Great");
    game.WaitForMap();
    EXPECT_EQ(game.Player().PriceDoubler(), 1);
    EXPECT_FALSE(BoostManager::instance->isPriceDoubler);
}

/// Taps for a while wherever the control is, as a player does who was busy there before it arrived.
void HammerOn(TestShift& game, std::string_view control, float seconds) {
    game.WaitUntil([&] { return game.IsVisible(control); });
    for (float tapped = 0; tapped < seconds; tapped += 2 * Driver::FRAME_SECONDS) {
        if (game.IsVisible(control)) game.Tap(game.PointOf(game.Find(control)));
    }
}

TEST(ShiftResult, ItsControlsTakeNoTapsUntilTheyHaveSprungIntoPlaceAndTheVideosCardSaysWhatItPaid) {
    TestShift game({.length = 1});
    game.ServeUntilOver();
    HammerOn(game, "Great", 0.3f);
    EXPECT_FALSE(RestaurantUI::Current().gameOverPopUp->IsLeaving());

    HammerOn(game, "Watch", 0.3f);
    EXPECT_FALSE(game.IsVisible("House Advertisement"));
    const int paid = game.Shift().coinsEarned;
    game.Press("Watch");
    game.Press("House Advertisement/Collect");
    game.Wait(3);
    EXPECT_EQ(game.Player().SecondaryCurrency(), STARTING_COINS + 2 * paid);
    EXPECT_EQ(game.TextOf("Video Bonus/Amount"), "x" + std::to_string(paid));
    EXPECT_EQ(game.TextOf("Coins/Total"), "x" + std::to_string(2 * paid));
}

TEST(ShiftResult, TheVideoTutorialStartsUnlessTheExitHasBegun) {
    for (const bool leaves : {false, true}) {
        TestShift game({.length = 1}, {.level = 6, .shiftsWon = 1, .knowsEverything = true});
        game.Stored().Delete(Constants::AD_TUTORIAL);
        game.ServeUntilOver();
        game.Await("Great");
        game.Wait(0.4f);
        if (leaves) game.Tap("Great");
        game.Wait(0.8f);

        EXPECT_EQ(TutorialManager::instance->hasTutorial, !leaves);
        EXPECT_FALSE(game.StoredInt(Constants::AD_TUTORIAL));
    }
}

TEST(ShiftResult, OnlyADeveloperWinsAtAKeyAndOnlyOnce) {
    for (const bool developer : {false, true}) {
        TestShift game;
        game.options.developer = developer;
        game.Enter({});
        EXPECT_EQ(game.IsVisible("Buttons/Done"), developer);
        game.Key(Key::SPACE);
        game.Key(Key::SPACE);
        EXPECT_EQ(LevelManager::instance->GetSubLevelIndex(7), developer ? 1 : 0);
    }
}

}  // namespace
