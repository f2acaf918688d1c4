/*
 * Counts the memory allocations of the running game and expects none in a second of frames once a
 * place has settled. A test brings the game to a place, and AllocationsInASecond then warms it up
 * and measures it. Builds with the address sanitizer leave all of this out.
 */
#include "driver/PreparedPlayer.h"
#include "engine/Allocations.h"
#include "engine/Engine.h"
#include "levels/data/LevelConfig.h"
#include "levels/map/MapGame.h"

#ifndef __SANITIZE_ADDRESS__

namespace {

constexpr int LAST_LEVELS[] = {10, 30, 60, 90};

// The wait of 600 is far longer than the 16 seconds drawn for one measurement, so the customers
// are meant to stay seated throughout.
void SeatEveryoneForGood(LevelConfig& shift) {
    shift.levelTarget = LevelTarget::COINS;
    shift.nextCustomerTime = 1;
    shift.customerWaitTime = 600;
}

/// The real game, left alone in one place after another.
class QuietFrames : public testing::Test {
protected:
    void LaunchVeteran() { PreparedPlayer{.level = 90, .knowsEverything = true, .upgradeLevel = 2}.Launch(game); }

    void Draw(float seconds) {
        // Draws whole frames until the time is reached, so the last one may go slightly past it.
        // The calendar ticks before its frame, as both belong to one step of the game.
        for (float drawn = 0; drawn < seconds; drawn += Driver::FRAME_SECONDS) {
            game.calendar.Tick();
            game.GetEngine().Frame(Driver::FRAME_SECONDS, true);
        }
    }

    /// Once the buffers have grown to what the place needs.
    long AllocationsInASecond() {
        Draw(15);
        // Read after the 15 seconds of warming up, so that only the last second is counted.
        const long before = AllocationsSoFar();
        Draw(1);
        return AllocationsSoFar() - before;
    }

    MapGame game;
};

TEST_F(QuietFrames, AllocateNothingOnTheTitleTheMapOrInAShop) {
    LaunchVeteran();
    EXPECT_EQ(AllocationsInASecond(), 0) << "title";
    // The order matters from here on: the popup is opened from the map, and the shop from what is
    // on screen after that.
    game.EnterMap();
    EXPECT_EQ(AllocationsInASecond(), 0) << "map";
    game.Choose("Level 90");
    EXPECT_EQ(AllocationsInASecond(), 0) << "level popup";
    game.Choose("Kitchen");
    EXPECT_EQ(AllocationsInASecond(), 0) << "shop";
}

TEST_F(QuietFrames, AllocateNothingWhileCustomersWait) {
    LaunchVeteran();
    for (const int level : LAST_LEVELS) {
        // The first time round, the clock's digits are measured and kept.
        PreparedPlayer::StartShift(game, level, SeatEveryoneForGood);
        AllocationsInASecond();
        PreparedPlayer::StartShift(game, level, SeatEveryoneForGood);
        EXPECT_EQ(AllocationsInASecond(), 0) << "level " << level;
    }
}

TEST_F(QuietFrames, AllocateNothingWhileATutorialPoints) {
    PreparedPlayer{.level = 1}.EnterShift(game);
    Draw(5);
    game.TapWorld({0, 0});
    EXPECT_EQ(AllocationsInASecond(), 0);
}

}  // namespace

#endif
