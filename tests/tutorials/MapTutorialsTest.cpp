/*
 * Tests the tutorials met on the map and in its shop where they do not run straight through:
 * interrupted by a restart, short of a booster or of storage, or kept from opening at all.
 * `MapVisit` brings a prepared player to the map, `PlayUpTo` stops at a named step, and
 * `FollowTutorial` plays on to the end. Steps are recognised by name, so renaming one in the game
 * breaks the tests that wait for it.
 */
#include "driver/MapVisit.h"
#include "driver/TutorialFollower.h"
#include "economy/lives/EnergyManager.h"
#include "engine/scene/Scenes.h"
#include "framework/profile/PlayerManager.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"
#include "play/boosters/BoostManager.h"
#include "support/GameTest.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"

namespace {

constexpr char FIRST_UPGRADE[] = "UpgradePlainPuriTutorial";
/// These two meet the key and the lollipop tutorials as their map opens.
const PreparedPlayer WITHOUT_THE_KEY{.level = 6, .shiftsWon = 1};
const PreparedPlayer AT_THE_MACHINE{.level = 11, .shiftsWon = 1};

// Empty when no tutorial is running, which lets a test expect "" where nothing should resume.
std::string StepName() {
    return TutorialManager::IsRunning() ? TutorialManager::instance->currentTutorial->CurrentStep().name : "";
}

void PlayUpTo(Driver& game, const std::string& step) {
    game.WaitUntil([&] {
        // The step is read again before each tap, since the first tap may already have reached the
        // wanted one, and a second would go past it.
        if (StepName() != step && game.CanTap("Hot Spot")) game.Tap("Hot Spot");
        if (StepName() != step && game.IsVisible("Tap To Continue")) game.Tap(100, 100);
        return StepName() == step;
    });
}

using MapTutorialsTest = GameTest;

TEST_F(MapTutorialsTest, BackDoesNothingDuringTheUndimmedSecondInTheShop) {
    MapVisit::Begin(game, {.level = 3});
    PlayUpTo(game, "UpgradePlainPriStepSix");
    // Lets the step reached above settle first, so that both ways of going back are tried while it
    // is still showing.
    game.Wait(0.7f);
    game.Tap("Back");
    game.Key(Key::ESCAPE);
    game.Wait(3);
    EXPECT_EQ(Scenes::Current(), SceneHandler::UPGRADE_SCENE);
    // The lesson must have moved on by itself in those 3 seconds, so neither way back has left the
    // shop or stalled it.
    EXPECT_EQ(StepName(), "UpgradePlainPuriStepSeven");
}

TEST(MapTutorials, TheFirstUpgradeMakesTheCoinsUpTo400) {
    // A player with 120 is raised to 400, while one with 900 keeps them: the coins are filled up
    // to a level, not added.
    for (const auto& [before, after] : {std::pair(120, 400), std::pair(900, 900)}) {
        TestGame game;
        MapVisit::Begin(game, {.level = 3, .coins = before});
        EXPECT_EQ(PlayerManager::instance->SecondaryCurrency(), after);
    }
}

// Kills the game at `cutAt` and expects the lesson to begin again at `resumesAt`. An empty
// `resumesAt` stands for a lesson whose upgrade was already bought by then, so that it must not
// return.
TEST(MapTutorials, OneCutShortStartsOverUnlessItsUpgradeIsBought) {
    struct Case {
        PreparedPlayer player;
        const char* tutorial;
        const char* cutAt;
        const char* resumesAt;
    };
    for (const Case& row : {
             Case{{.level = 1}, "FirstTime", "T0StepTwo", "T0StepOne"},
             Case{WITHOUT_THE_KEY, "KeyExplainationTutorial", "KeyStepThree", "KeyStepOne"},
             Case{AT_THE_MACHINE, "UILolipopTutorial", "UILolipopStepThree", "UILolipopStepOne"},
             Case{{.level = 22}, "HappinessTutorial", "HappinessStepFour", "HappinessStepOne"},
             Case{{.level = 3}, FIRST_UPGRADE, "UpgradePlainPuriSTepFour", "UpgradePlainPuriStepOne"},
             Case{{.level = 3}, FIRST_UPGRADE, "UpgradePlainPuriStepSeven", ""},
             Case{{.level = 8}, "UpgradeColaGlassTutorial", "UpgradeColaGlassStepThree", "UpgradeColaGlassStepOne"},
         }) {
        SCOPED_TRACE(row.cutAt);
        TestGame game;
        MapVisit::Begin(game, row.player);
        PlayUpTo(game, row.cutAt);
        game.KillAndRestart();
        MapVisit::Enter(game);
        ASSERT_EQ(StepName(), row.resumesAt);
        if (TutorialManager::IsRunning()) FollowTutorial(game, Pace::FAST);
        // Resumed lessons are followed to their end and so leave a stored value. The row with the
        // empty `resumesAt` is never finished, and must have none.
        EXPECT_EQ(game.StoredInt(row.tutorial).has_value(), *row.resumesAt != '\0');
    }
}

TEST_F(MapTutorialsTest, ABoosterLessonCutShortStartsOverAndHasSpentNothing) {
    MapVisit::Begin(game, {.level = 15, .levelBoosters = 1});
    game.Tap("Level 15");
    PlayUpTo(game, "BICStepThree");
    game.KillAndRestart();
    MapVisit::Enter(game);
    game.Tap("Level 15");
    EXPECT_EQ(StepName(), "BICStepOne");
    // The one booster from the start is still owned, so a second run of the lesson has something
    // to use.
    EXPECT_EQ(BoostManager::OwnedCountOf(BoosterType::InstantCook), 1);
}

TEST_F(MapTutorialsTest, WithoutTheBoosterTheLessonEndsInTheShop) {
    MapVisit::Begin(game, {.level = 15, .levelBoosters = 0});
    game.Tap("Level 15");
    FollowTutorial(game, Pace::FAST);
    game.Wait(3);
    EXPECT_EQ(game.StoredInt("BoosterInstantCook"), 1);
    // The lesson counts as finished although no shift was started: the player is left where the
    // missing booster can be got, with the level's popup gone.
    EXPECT_TRUE(game.CanTap("Instant Cook/Get"));
    EXPECT_FALSE(game.IsVisible("Level Popup"));
}

TEST(MapTutorials, TheLollipopLessonEndsWhenTheLoadDoesNotFit) {
    // With 8 owned a part of the load would fit, with 10 nothing does. Either way a popup opens in
    // place of the load, and the count stays as it was.
    for (const auto& [owned, popup] : {std::pair(8, "Partial Load Popup"), std::pair(10, "Storage Full Popup")}) {
        TestGame game;
        MapVisit::Begin(game, {.level = 11, .shiftsWon = 1, .lollipops = owned});
        FollowTutorial(game, Pace::FAST);
        EXPECT_TRUE(game.IsVisible(popup));
        EXPECT_EQ(PlayerManager::instance->Lolipop(), owned);
    }
}

TEST_F(MapTutorialsTest, TheHappinessLessonPassesOverATaskThatIsDone) {
    MapVisit::Begin(game, {.level = 22});
    // Marks task 0 as completed before the lesson gets to it, so the lesson must reach its end
    // without starting that task's timer.
    DataManager::SetStringPrefData(Constants::COMPLETED_TASK_INDEX, "[0]");
    FollowTutorial(game, Pace::FAST);
    EXPECT_EQ(game.StoredInt("HappinessTutorial"), 1);
    EXPECT_FALSE(game.IsVisible("Happiness Timer"));
}

TEST_F(MapTutorialsTest, TheKeyLessonWaitsForTheCalendarAndFindsItsLevel) {
    WITHOUT_THE_KEY.Launch(game);
    // Moves the map's target far from level 6, so the last check passes only if the lesson brings
    // its own level back into view.
    LevelManager::instance->SetTargetPoint(60);
    game.MoveClock(24);
    MapVisit::Enter(game);
    MapVisit::ClaimTheCalendar(game);
    // Read after the calendar is claimed, as the lesson may not start while that popup is open.
    EXPECT_EQ(StepName(), "KeyStepOne");
    EXPECT_TRUE(game.IsVisible("Level 6"));
}

// The life must be taken before the map is checked, or a lesson would point at a popup that cannot open.
TEST_F(MapTutorialsTest, NothingOpensForAPlayerWhoseLastLifeGoesAsTheMapOpens) {
    for (const PreparedPlayer& player : {WITHOUT_THE_KEY, PreparedPlayer{.level = 3}}) {
        player.Launch(game);
        // Leaves exactly one life: with 5, 4 are used. The flag then marks a life as lost, so the
        // last one goes when the map opens.
        EnergyManager::Instance->UseEnergy(EnergyManager::EnergyAmount() - 1);
        EnergyManager::Instance->isEnergyLost = true;
        MapVisit::Enter(game);
        EXPECT_FALSE(TutorialManager::instance->hasTutorial);
        EXPECT_FALSE(game.IsVisible("Level Popup"));
    }
}

}  // namespace
