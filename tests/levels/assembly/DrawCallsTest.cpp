/*
 * Plays the levels 10, 30, 60 and 90 with a fully taught player and holds the largest number of
 * draw batches in a frame to a fixed budget.
 */
#include <algorithm>

#include "driver/PreparedPlayer.h"
#include "driver/players/TestPlayer.h"
#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "support/GameTest.h"

namespace {

constexpr size_t MOST_DRAW_CALLS = 30;

TEST(DrawCalls, NoFrameOfARestaurantsLastLevelGoesOverTheBudget) {
    for (const int level : {10, 30, 60, 90}) {
        size_t most = 0;
        TestGame game;
        PreparedPlayer{.level = level, .knowsEverything = true, .upgradeLevel = 2}.EnterShift(game);
        // Hooked in after the shift is entered, so earlier frames don't count.
        game.afterFrame = [&] { most = std::max(most, game.GetEngine().Draw().batches.size()); };
        STEADY.Play(game);
        // Without this, a hook that never ran would pass.
        EXPECT_GT(most, 0u);
        EXPECT_LE(most, MOST_DRAW_CALLS) << "level " << level;
    }
}

}  // namespace
