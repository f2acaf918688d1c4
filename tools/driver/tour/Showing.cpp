/*
 * Pairs the name of a tutorial with a function that drives a prepared player to the moment it
 * starts. Small factories build most of these functions; they capture the player by value and do
 * nothing until a caller invokes them. The full list joins hand-written entries with those made
 * from the rows of ShippedOccasions(), for which two tables tell what the player owns and whether
 * a showing with the booster follows.
 */
#include "driver/tour/Showing.h"

#include <map>

#include "driver/DoneFlags.h"
#include "driver/Driver.h"
#include "driver/MapVisit.h"
#include "driver/PreparedPlayer.h"
#include "driver/players/TestPlayer.h"
#include "levels/data/TutorialOccasions.h"
#include "play/boosters/BoostManager.h"

namespace {

using Play = std::function<void(Driver&)>;

Play OnMap(PreparedPlayer player) {
    return [player](Driver& game) {
        player.Launch(game);
        game.WaitFor("Play");
        game.Tap("Play");
    };
}

/// Into the shift that a row of the table of lessons names, with what the player brings. `change` may rewrite it.
Play AtItsShift(const TutorialOccasion& lesson, PreparedPlayer player, PreparedPlayer::ShiftChange change = {}) {
    // The closure changes its own copy of the player, hence mutable. A repeated call sets the same
    // level and wins again, so it reaches the same shift.
    return [lesson, player, change](Driver& game) mutable {
        game.StartEmpty();
        player.level = OverallLevelOf(lesson);
        // A lesson in shift 3 needs two shifts won, which makes the third the next to play.
        player.shiftsWon = lesson.shift - 1;
        player.EnterShift(game, change);
    };
}

// Uses the shift change only for its timing and leaves the level's configuration as it is. The
// booster manager must exist by the time EnterShift calls this.
void CookInstantly(LevelConfig&) { BoostManager::instance->isInstantCook = true; }

Play ByWinning(PreparedPlayer player) {
    return [player](Driver& game) {
        player.EnterShift(game);
        STEADY.Win(game);
        MapVisit::LeaveTheWonShift(game);
    };
}

// The button is named by the player's level with no regional offset, so this suits levels whose
// button on the map bears the same number, such as 15 to 17 below.
Play ByOpeningTheLevel(PreparedPlayer player) {
    return [player](Driver& game) {
        MapVisit::Begin(game, player);
        game.Tap("Level " + std::to_string(player.level));
    };
}

// Returns as soon as the puri is on, and nobody takes it off; the burning itself happens while the
// caller goes on.
void BurnAPuri(Driver& game) {
    PreparedPlayer{.level = 1, .shiftsWon = 1}.EnterShift(game);
    game.Tap("Puri Slot");
}

// Stops at the won shift, unlike ByWinning, which goes on to leave it.
void WinBeforeTheVideo(Driver& game) {
    PreparedPlayer{.level = 6, .shiftsWon = 1}.EnterShift(game);
    STEADY.Win(game);
}

/// What the player brings to a lesson of the table beyond the lessons before it, by its name, or a reminder's by its
/// replay key.
const std::map<std::string, PreparedPlayer> BELONGINGS = {
    {"DadamRecipeTutorial", {.upgradeLevel = 2}},
    {"LolipopTutorial", {.lollipops = 0}},
    {"PavBhajiTutorial", {.upgradeLevel = 1}},
    {"ModakTutorial", {.upgradeLevel = 1, .modaks = 0}},
    {"LevelTwentyTwoLolipop", {.upgradeLevel = 2, .lollipops = 3}},
    {"LevelTwentyEightLolipop", {.upgradeLevel = 2, .lollipops = 1}},
    {"LevelThirtyTwoLolipop", {.upgradeLevel = 1, .lollipops = 0}},
    {"LevelFiftyEightModak", {.upgradeLevel = 2, .modaks = 3}},
    {"CandyTutorial", {.upgradeLevel = 1}},
};

/// The lessons that are shown a second time under the instant-cook booster, with a kitchen upgraded this far.
const std::map<std::string, int> COOKED_INSTANTLY = {{"TheplaKhamanTutorial", 2}, {"CandyTutorial", 2}};

// Reminders are looked up by replay key, so that one can bring other belongings than the lesson
// whose tutorial it names.
const std::string& KeyOf(const TutorialOccasion& lesson) {
    return lesson.isReminder ? lesson.replayKey : lesson.tutorial;
}

}  // namespace

// The list is built once, at the first call, and never changes afterwards, so callers may keep
// references to its elements.
const std::vector<Showing>& Showing::All() {
    static const std::vector<Showing> SHOWINGS = [] {
        std::vector<Showing> showings = {
            {"FirstTime", OnMap({.level = 1})},
            {"AdPushTutorial", WinBeforeTheVideo},
            {"TutorialEight", BurnAPuri},
            {"KeyExplainationTutorial", ByWinning({.level = 6, .upgradeLevel = 2})},
            {"UILolipopTutorial", ByWinning({.level = 11, .upgradeLevel = 2})},
            {"HappinessTutorial", ByWinning({.level = 21, .upgradeLevel = 2})},
            {"UpgradePlainPuriTutorial", OnMap({.level = 3, .coins = 0})},
            {"UpgradePlateToturial", MapVisit::AfterTheFirstCalendar},
            {"UpgradeFryerTutorial", MapVisit::AfterTheFirstKey},
            {"UpgradeColaGlassTutorial", OnMap({.level = 8, .coins = 0})},
            {"BoosterInstantCook", ByOpeningTheLevel({.level = 15, .upgradeLevel = 2})},
            {"BoosterBurnProof", ByOpeningTheLevel({.level = 16, .upgradeLevel = 2})},
            {"BoosterDoubleCoins", ByOpeningTheLevel({.level = 17, .upgradeLevel = 2})},
        };
        for (const TutorialOccasion& lesson : ShippedOccasions()) {
            const auto belongings = BELONGINGS.find(KeyOf(lesson));
            const PreparedPlayer player = belongings != BELONGINGS.end() ? belongings->second : PreparedPlayer{};
            // A reminder at level 22 gets "AtLevel22" added to its title, while a first lesson
            // keeps the bare name.
            const std::string occasion = lesson.isReminder ? "AtLevel" + std::to_string(lesson.level) : "";
            showings.push_back({lesson.tutorial, AtItsShift(lesson, player), occasion});
            if (const auto cooked = COOKED_INSTANTLY.find(KeyOf(lesson)); cooked != COOKED_INSTANTLY.end()) {
                // Only the upgrade level differs from the plain showing: CandyTutorial is shown
                // with level 1, then with level 2 and the booster.
                PreparedPlayer upgraded = player;
                upgraded.upgradeLevel = cooked->second;
                showings.push_back({lesson.tutorial, AtItsShift(lesson, upgraded, CookInstantly), "WithInstantCook"});
            }
        }
        return showings;
    }();
    return SHOWINGS;
}
