/*
 * Puts long, random or interrupted play under test, and also the watchers that judge it: besides
 * runs that must end without a fault, games are harmed on purpose to show that the harm is
 * noticed. Each harmed game starts from the same prepared player, and the fault must surface as a
 * DriverError or in a kill tally, with the right words.
 */
#include <fmt/format.h>

#include "driver/MapVisit.h"
#include "driver/PreparedPlayer.h"
#include "driver/kills/Kills.h"
#include "driver/monkey/Outing.h"
#include "driver/monkey/ProgressWatch.h"
#include "driver/monkey/WayBack.h"
#include "engine/core/Random.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/MainUI.h"
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int JOBS = 4;

const PreparedPlayer VETERAN{.level = 24, .knowsEverything = true};

TEST(Monkey, MeetsNoFaultOnAFewOutings) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // Names the command with its seed, so that a failing outing can be repeated alone.
        SCOPED_TRACE(fmt::format("playtest monkey --frames {} --seed {} --verbose", FRAMES_PER_OUTING, seed));
        EXPECT_GT(GoOnOuting({.seed = seed}, FRAMES_PER_OUTING).waysBack, 0);
    }
}

TEST(Monkey, NoticesAMapThatDoesNotScroll) {
    TestGame game;
    VETERAN.Launch(game);
    MapVisit::Enter(game);
    MainUI::SetMapScrolling(false);
    Random random(1);
    EXPECT_THAT([&] { FindWayBackAndStartLevel(game, random); }, ThrowsMessage<DriverError>(HasSubstr("not scroll")));
}

TEST(Monkey, NoticesHarmToTheSavedGame) {
    const std::pair<const char*, void (*)(PlayerManager&)> cases[] = {
        {"negative", [](PlayerManager& player) { player.SetBurnProof(-1); }},
        {"lost", [](PlayerManager& player) { player.OnLevelOver(4, 2, 0); }},
        {"skipped", [](PlayerManager& player) { player.OnLevelOver(25, 1, 0); }},
        {"differs from its save", [](PlayerManager& player) { player.SetItemUpgradeIndex("puri", 1); }},
    };
    for (const auto& [fault, harm] : cases) {
        TestGame game;
        VETERAN.Launch(game);
        ProgressWatch watch(game);
        game.afterFrame = [&] { watch.Look(); };
        harm(*PlayerManager::instance);
        // The watch looks after each frame, so its error comes out of the wait and not out of the
        // harm itself.
        EXPECT_THAT([&] { game.Wait(2); }, ThrowsMessage<DriverError>(HasSubstr(fault)));
    }
}

TEST(Kills, LeaveEveryErrandWholeOrUndone) {
    const std::vector<Errand> errands = AllErrands();
    const std::vector<KillTally> tallies = KillDuring(errands, 2 * static_cast<int>(errands.size()), 1, JOBS);
    // A tally stands at the index of its errand.
    for (size_t i = 0; i < errands.size(); ++i) EXPECT_THAT(tallies[i].faults, testing::IsEmpty()) << errands[i].name;
}

TEST(Kills, CatchAPurchaseThatIsPaidBeforeItIsCredited) {
    const auto buyBadly = [](Driver& game) {
        PlayerManager::instance->SetPrimaryCurrency(0);
        // The long wait between paying and crediting gives the kills room to land where the
        // purchase is torn.
        game.Wait(60);
        PlayerManager::instance->SetBurnProof(99);
        game.Frames();
    };
    const Errand torn{"torn", [](Driver& game) { VETERAN.Launch(game); }, buyBadly};
    EXPECT_THAT(KillDuring({torn}, 12, 1, JOBS).front().faults, testing::Contains(HasSubstr("half made")));
}

}  // namespace
