/*
 * Plays the shifts of each venue with a simulated steady player and checks the level data for
 * completeness and variety. The playing is split over parameterised tests that divide the levels
 * by remainder, each shift in a game of its own. The other tests play nothing: they count the
 * shifts that players can reach, and how often dishes are ordered where they open.
 */
#include <fmt/format.h>

#include <algorithm>

#include "driver/DoneFlags.h"
#include "driver/PreparedPlayer.h"
#include "driver/shifts/Trial.h"
#include "levels/LevelManager.h"
#include "levels/data/RegionData.h"
#include "support/GameTest.h"

namespace {

/// The levels are dealt out to this many tests, which run side by side.
constexpr int PARTS = 16;

// The parameter is the share that a test takes, as a remainder from 0 to PARTS - 1.
class EveryShift : public testing::TestWithParam<int> {};

TEST_P(EveryShift, IsWonByTheSteadyPlayer) {
    for (const Venue& venue : Venue::All()) {
        for (int level = venue.firstLevel; level <= venue.lastLevel; ++level) {
            // Level 35 goes to share 3, as 35 = 2 * 16 + 3. Neighbouring levels fall into
            // different shares, which spreads a venue over the tests.
            if (venue.OverallLevel(level) % PARTS != GetParam()) continue;
            for (int shift = 1; shift <= SHIFTS_PER_LEVEL; ++shift) {
                SCOPED_TRACE(fmt::format("level {}-{}", venue.OverallLevel(level), shift));
                TestGame game;
                const ShiftResult result =
                    Trial{&venue, level, shift, STEADY, AffordedUpgrades(venue, level)}.Play(game);
                EXPECT_TRUE(result.isWon) << "scored " << result.score;
                EXPECT_GE(result.coins, venue.shifts.at({level, shift}).CoinsOfNarrowWin());
            }
        }
    }
}

// Range leaves out its end, so the shares run from 0 to 15 and match the remainders exactly.
INSTANTIATE_TEST_SUITE_P(Share, EveryShift, testing::Range(0, PARTS));

// A region that is still closed may have its shifts already; those are played too, but no player reaches them.
TEST_F(GameTest, NoLevelIsLeftOutOfEveryShift) {
    const std::vector<Venue> venues = Venue::All();
    game.Start();
    const int reachable = PreparedPlayer::ReachableLevels();
    int shifts = 0;
    for (const Venue& venue : venues) {
        // The key holds the level within its venue, so it is turned into the overall number before
        // it is compared with the reachable levels.
        for (const auto& [place, sheet] : venue.shifts) shifts += venue.OverallLevel(place.first) <= reachable ? 1 : 0;
    }
    EXPECT_EQ(shifts, SHIFTS_PER_LEVEL * reachable);
}

// Adds up all shifts of the level, and a dish that appears twice in one order counts twice. A
// shift without a sheet makes at() throw, which fails the test.
int TimesOrdered(const Venue& venue, int level, const OrderItem& item) {
    long times = 0;
    for (int shift = 1; shift <= SHIFTS_PER_LEVEL; ++shift) {
        for (const Order& order : venue.shifts.at({level, shift}).orders)
            times += std::ranges::count(order.orderItems, item);
    }
    return static_cast<int>(times);
}

TEST(ShiftVariety, ALevelFeaturesWhatItOpensAndNeighboursDiffer) {
    for (const Venue& venue : Venue::All()) {
        for (const MenuEntry& entry : venue.menu) {
            EXPECT_GE(TimesOrdered(venue, entry.opensAtLevel, entry.item), 3) << entry.spelling;
        }
        // Starts empty for each venue, so its first shift is not compared with the last one of
        // another venue.
        const ShiftSheet* previous = nullptr;
        for (const auto& [place, sheet] : venue.shifts) {
            // A tutorial leaves no choice of goal, nor does the first level.
            if (previous && !OccasionAt(ShippedOccasions(), {venue.region, place.first, place.second}) &&
                place.first > 1) {
                EXPECT_NE(sheet.goal, previous->goal) << venue.id << " " << place.first << "-" << place.second;
            }
            // Exempt shifts are remembered as well, so the shift after a tutorial must still
            // differ from the tutorial's goal.
            previous = &sheet;
        }
    }
}

}  // namespace
