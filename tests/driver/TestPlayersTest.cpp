/*
 * Checks the automatic players against shifts made to measure, and the helpers that work out
 * purchases and spread tasks over processes. A shift is built from orders, a rule and an upgrade
 * level, laid over the level's own configuration and limited to 60 seconds. The shopping test
 * needs no game: it works on a venue made of plain numbers.
 */
#include "driver/PreparedPlayer.h"
#include "driver/Processes.h"
#include "driver/players/TestPlayer.h"
#include "driver/shifts/Shopping.h"
#include "play/shift/GamePlayManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int SECONDS = 60;

/// A queue that never ends, in the pani puri stall.
void EnterRush(Driver& game, std::vector<Order> orders, SpecialConstraint rule, int upgradeLevel) {
    const ShiftSheet rush{.goal = {LevelTarget::DISHES, MainConstraint::TIME, rule},
                          .targetValue = 10,
                          .constraintValue = SECONDS,
                          .multiplier = 1,
                          .orders = std::move(orders),
                          .nextCustomerTime = 1};
    PreparedPlayer{.level = 10, .knowsEverything = true, .upgradeLevel = upgradeLevel}.EnterShift(
        game, [&](LevelConfig& shift) { rush.ApplyTo(shift); });
}

const Order THREE_PLAIN_PURIS{{{1, 0}, {1, 0}, {1, 0}}};
const Order PURIS_THAT_DO_NOT_MIX{{{1, 3}, {1, 4}, {1, 0}}};

TEST(TestPlayers, CookAsFastAsTheyTapAndNoFaster) {
    for (const TestPlayer& player : {STEADY, NOVICE}) {
        TestGame game;
        EnterRush(game, {THREE_PLAIN_PURIS}, SpecialConstraint::NO_CONSTRAINT, 2);
        // Allows three taps for a puri: at 0.5 seconds a tap, 60 / 0.5 / 3 = 40 puris at most, and
        // the lower bound asks for 28.
        const float mostPuris = SECONDS / player.secondsPerTap / 3;
        const int served = player.Play(game).score;
        EXPECT_LE(served, mostPuris) << player.name;
        EXPECT_GE(served, 0.7f * mostPuris) << player.name;
    }
}

TEST(TestPlayers, KeepEveryRuleInARushInASmallKitchen) {
    using enum SpecialConstraint;
    for (const SpecialConstraint rule : {NO_BURN, NO_DUSTBIN, NO_CUSTOMER_LEFT}) {
        TestGame game;
        EnterRush(game, {PURIS_THAT_DO_NOT_MIX, {{{0, 0}}}, {{{1, 2}, {1, 1}}}}, rule, 0);
        EXPECT_TRUE(STEADY.Play(game).isWon) << static_cast<int>(rule);
        // Checked under each of the three rules, not just the one that forbids burning.
        EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, 0);
    }
}

TEST(TestPlayers, OwnUpToALoss) {
    constexpr TestPlayer DOZING{"dozing", 20, 1, 0};
    for (const bool hasRule : {false, true}) {
        TestGame game;
        EnterRush(game, {THREE_PLAIN_PURIS}, hasRule ? SpecialConstraint::NO_BURN : SpecialConstraint::NO_CONSTRAINT,
                  0);
        EXPECT_THAT([&] { DOZING.Win(game); }, ThrowsMessage<DriverError>(HasSubstr(hasRule ? "rule" : "score of 0")));
    }
}

TEST(Shopping, BuysTheCheapestOpenUpgradeWithWhatEarlierLevelsPaid) {
    Venue venue{.firstLevel = 1, .lastLevel = 4, .startingCoins = 10, .keyShifts = {{1, 1}, {2, 1}, {3, 1}}};
    venue.items = {{"pan", 1, {0, 100, 150}}, {"plate", 1, {0, 60, 500}}, {"sauce", 4, {0, 5, 10}}};
    for (int level = 1; level <= 3; ++level) {
        for (int shift = 1; shift <= 3; ++shift) venue.shifts[{level, shift}].targetValue = 40;
    }

    // The sauce would cost only 5, but it opens at level 4.
    EXPECT_EQ(AffordedUpgrades(venue, 1), Upgrades());
    // Before level 2 there are 10 + 3 * 40 = 130 coins: the plate takes 60, and the 70 left do not
    // reach the pan's 100.
    EXPECT_EQ(AffordedUpgrades(venue, 2), (Upgrades{{"plate", 1}}));
    // By now 370 coins came in: 5 + 10 + 60 + 100 + 150 = 325 are spent, and the plate's next step
    // at 500 stays out of reach.
    EXPECT_EQ(AffordedUpgrades(venue, 4), (Upgrades{{"pan", 2}, {"plate", 1}, {"sauce", 2}}));
    // One shift in each level up to the key: 10 + 2 * 40 = 90, enough for the plate alone.
    EXPECT_EQ(AffordedUpgrades(venue, 3, Route::UP_TO_THE_KEY), (Upgrades{{"plate", 1}}));
}

TEST(Processes, KeepTheOrderOfTheirTasksAndPassOnAFailure) {
    const auto square = [](int number) {
        if (number < 0) throw std::runtime_error("negative");
        return number * number;
    };
    EXPECT_THAT(MapInProcesses(std::vector{3, 1, 2}, 2, square), ElementsAre(9, 1, 4));
    EXPECT_THAT(
        [&] {
            MapInProcesses(std::vector{3, -1, 2}, 2, square);
        },
        ThrowsMessage<std::runtime_error>("negative"));
}

}  // namespace
