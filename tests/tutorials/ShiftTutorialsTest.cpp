/*
 * Plays shifts through the test driver and checks how their tutorials start, end and leave the
 * shift behind. A test typically prepares a player, enters a shift, waits until `TutorialManager`
 * reports a running lesson, then taps and reads the singletons `GamePlayManager`,
 * `TutorialManager` and `RestaurantLoader`. Those singletons hold the state under test, so each
 * test, and each pass of a loop, builds a fresh game first. The last group starts lessons, rule
 * views and the helper by hand, since ordinary play in these tests does not ask for them.
 */
#include "driver/TutorialFollower.h"
#include "engine/draw/Camera.h"
#include "framework/settings/Constants.h"
#include "levels/LevelManager.h"
#include "levels/assembly/MainLoader.h"
#include "levels/assembly/RestaurantLoader.h"
#include "play/customers/CustomersManager.h"
#include "play/hud/RestaurantUI.h"
#include "play/kitchen/CookingTool.h"
#include "stations/toppings/Toppings.h"
#include "support/TestShift.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/TutorialView.h"
#include "tutorials/shift/GameplayHelper.h"
#include "tutorials/shift/InGameTutorial.h"

namespace {

// The cook and burn times are read from the fryer itself, so the three moments stay before, just
// after and long after the end of cooking when the balance changes.
TEST(FryTwoPuriTutorial, EachPuriBurnsOnceWheneverTheSecondTapComes) {
    // While the first puri fries, in the moment after it is done, and long after.
    for (const float afterDone : {-2.f, 0.1f, 20.f}) {
        SCOPED_TRACE(afterDone);
        TestGame game;
        PreparedPlayer{.level = 2}.EnterShift(game);
        // A finished lesson leaves 1 in the store, as the video hint's test below reads back.
        // Storing it here keeps that other lesson from starting once food burns.
        game.Stored().Set(Constants::TUTORIAL_EIGHT, std::int64_t{1});
        game.WaitFor("Hot Spot");
        const Ref<CookingTool> fryer = game.Find("Fryer 0").GetComponent<CookingTool>();
        game.Tap("Hot Spot");
        // With `afterDone` at -2 the second tap comes two seconds before the puri is done, with 20
        // long after. Even then the first puri must still be unburnt, because the lesson is
        // waiting for the tap.
        game.Wait(fryer->cookTime + afterDone);
        EXPECT_FALSE(fryer->isBurned);

        game.Tap("Hot Spot");
        // Long enough for a puri begun by this tap to cook and then burn, with one whole burn time
        // to spare.
        game.Wait(fryer->cookTime + 2 * fryer->burnTime);
        EXPECT_TRUE(fryer->isBurned);
        // One for each puri. A burn that was counted again on a later frame would push this above
        // 2.
        EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, 2);
    }
}

// `comesAgain` is what the player finds on entering the same level after the game was killed in
// the middle of its lesson. False means that the start alone was enough to use the lesson up.
TEST(ShiftTutorials, OneThatIsCutShortComesAgainUnlessItsStartWasStored) {
    struct Case {
        int level;
        bool comesAgain;
    };
    for (const auto [level, comesAgain] :
         {Case{4, true}, Case{6, true}, Case{12, false}, Case{20, true}, Case{22, false}, Case{59, false}}) {
        SCOPED_TRACE(level);
        TestGame game;
        PreparedPlayer{.level = level}.EnterShift(game);
        // The kill has to come after the lesson has begun; before that, no start could have been
        // stored and the false cases would test nothing.
        game.WaitUntil(TutorialManager::IsRunning);
        game.KillAndRestart();
        PreparedPlayer::StartShift(game, level);
        EXPECT_EQ(TutorialManager::instance->hasTutorial, comesAgain);
    }
}

// The lesson starts when a puri burns, so the first half lets one burn and kills the game while
// the lesson runs. The second half burns another after the restart and expects play to go on
// without it.
TEST(ShiftTutorials, TheOneOnBurntFoodIsDoneFromItsStart) {
    TestGame game;
    PreparedPlayer{.level = 1, .shiftsWon = 1}.EnterShift(game);
    game.Tap("Puri Slot");
    game.WaitUntil(TutorialManager::IsRunning);
    game.KillAndRestart();

    PreparedPlayer::StartShift(game, 1);
    game.Tap("Puri Slot");
    // Waits for a real burn, since a missing tutorial proves nothing before the event that would
    // start it.
    game.WaitUntil([] { return GamePlayManager::instance->numberOfFoodBurn > 0; });
    EXPECT_FALSE(TutorialManager::instance->hasTutorial);
    // The clock must run at normal speed too: a lesson that had begun could have slowed or stopped
    // it.
    EXPECT_EQ(Time::Scale(), 1);
}

// Removing a station's item makes the lesson's set-up fail. The failure must stay inside the
// tutorial: customers still come, no view is left behind and nothing is stored, so the lesson is
// not taken for done.
TEST(ShiftTutorials, OneWhoseKitchenLacksWhatItWorksWithIsPassedOverAndTheShiftPlays) {
    struct Case {
        int level;
        std::string tutorial;
        int slot;
    };
    // The parlour's two lessons, the milk shake's first station and the cotton candy machine.
    for (const auto& [level, tutorial, slot] :
         {Case{61, Constants::MILK_SHAKE_TUTORIAL, 0}, Case{68, Constants::CANDY_TUTORIAL, 10}}) {
        SCOPED_TRACE(tutorial);
        TestGame game;
        PreparedPlayer{.level = level}.Launch(game);
        // Levels are numbered from 1 but loaded by index, so level 61 is loaded as 60.
        LevelManager::instance->LoadLevel(level - 1);
        game.WaitUntil([] { return RestaurantLoader::instance && RestaurantLoader::instance->mainLoader; });
        // The lesson must be pending at this point, or the checks after the wait would pass
        // without anything having been passed over.
        ASSERT_TRUE(TutorialManager::instance->hasTutorial);
        // Has to happen after the loader exists and before the lesson sets itself up, which is why
        // the test loads the level itself and does not call `EnterShift`.
        RestaurantLoader::instance->mainLoader->loaders.at(slot)->selectedItem = nullptr;

        game.WaitUntil([] { return !CustomersManager::instance->SeatedCustomers().empty(); });
        EXPECT_FALSE(TutorialManager::instance->hasTutorial);
        EXPECT_FALSE(TutorialManager::IsRunning());
        EXPECT_FALSE(TutorialManager::instance->tutorialView);
        EXPECT_FALSE(game.StoredInt(tutorial));
        EXPECT_TRUE(game.log.Contains("passed over, as its set-up failed"));
    }
}

// Each case names a step whose spotlight can show before the dish under it is ready. A tap in that
// first frame must neither finish the step nor lose the dish, which the exact number of dishes
// served at the end tells.
TEST(ShiftTutorials, AServingSpotTakesNoTapBeforeWhatItServesIsThere) {
    struct Case {
        PreparedPlayer player;
        std::string step;
        int served;
    };
    // Coconut water for a customer who is still walking in; masala aloo that the upgraded kadais put on their side
    // plates a frame after the wait has ended; a beer that still pours after upgraded pots have cooked the biryani;
    // soup that is still cooking after the fish has fried.
    for (const auto& [player, step, served] :
         {Case{{.level = 121}, "IdliStepSix", 2}, Case{{.level = 127, .upgradeLevel = 1}, "MaisurMasalaStepSix", 1},
          Case{{.level = 127, .upgradeLevel = 2}, "MaisurMasalaStepSix", 1},
          Case{{.level = 91, .upgrades = {{"biryaniPot", 2}}}, "BiryaniStepSix", 2},
          Case{{.level = 161}, "FishStepSix", 2}}) {
        SCOPED_TRACE(step + " at upgrade level " + std::to_string(player.upgradeLevel));
        TestGame game;
        player.EnterShift(game);
        game.WaitUntil(TutorialManager::IsRunning);
        const Ref<Tutorial> tutorial = TutorialManager::instance->currentTutorial;
        bool tapped = false;
        // A press and its release in the first frame after the step shows.
        game.afterFrame = [&] {
            // The hook runs after a frame and returns until the wanted step shows; `tapped` then
            // limits it to a single press and release.
            if (tapped || !tutorial || tutorial->CurrentStep().name != step) return;
            const Vec2 spot = Screen::FromWorld(TutorialManager::instance->tutorialView->spotLight->Position());
            for (const auto kind : {InputEvent::Kind::POINTER_DOWN, InputEvent::Kind::POINTER_UP})
                game.Post({kind, spot});
            tapped = true;
        };
        FollowTutorial(game, Pace::FAST);
        // The hook holds references to `tapped` and `tutorial`, which are destroyed before `game`,
        // so it is cleared while they still exist.
        game.afterFrame = {};
        // Guards against a renamed step: without a match no early tap is sent and the count below
        // would prove nothing.
        EXPECT_TRUE(tapped);
        EXPECT_EQ(GamePlayManager::instance->dishServed, served);
    }
}

// What the game holds ready but does not ask for.

TEST(UnrequestedTutorials, TheVideoHintEndsOnAnyTap) {
    TestShift game({.length = 1});
    game.ServeUntilOver();
    game.Await("Watch");
    TutorialManager::instance->LoadTutorial(Constants::AD_WATCH_TUTORIAL);
    FollowTutorial(game, Pace::FAST);
    EXPECT_EQ(game.StoredInt(Constants::AD_WATCH_TUTORIAL), 1);
    EXPECT_TRUE(game.CanTap("Great"));
}

TEST(UnrequestedTutorials, TheSpecialRuleLeadsToTheSecondChance) {
    TestShift game({.length = 9, .rule = SpecialConstraint::NO_BURN});
    // The food item and the message are handed over before loading, so that the lesson finds them
    // when it starts.
    TutorialManager::instance->SetFoodItem(&game.Find("Fryer 0"));
    TutorialManager::instance->SetMessageString("Burnt!");
    TutorialManager::instance->LoadTutorial(Constants::TUTORIAL_ELEVEN);
    game.WaitUntil([&] { return game.Shows("Burnt!"); });
    FollowTutorial(game, Pace::FAST);
    game.WaitUntil([&] { return game.IsVisible("Second Chance"); }, 5);
}

TEST(UnrequestedTutorials, TheRuleViewHidesOnATapBeforeItsActionRuns) {
    TestShift game({.length = 9, .rule = SpecialConstraint::NO_BURN});
    InGameTutorial& view = *RestaurantUI::Current().inGameTutorial;
    // Empty until the action runs. The final comparison with false therefore fails both when the
    // view was still showing and when the action was never called.
    std::optional<bool> wasShowing;
    view.OnSpecialConatraintFail(
        "Burnt!", [&] { wasShowing = view.Object().IsActive(); }, Vec2(0), false);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Burnt!"));
    game.Tap(10, 10);
    EXPECT_EQ(wasShowing, false);
}

// No food item was set, so there is nothing to frame even though the last argument is true here.
// The rule's own highlight must show all the same.
TEST(UnrequestedTutorials, TheRuleViewFramesNoFoodBeforeAnyHasBurnt) {
    TestShift game({.length = 9, .rule = SpecialConstraint::NO_BURN});
    InGameTutorial& view = *RestaurantUI::Current().inGameTutorial;
    view.OnSpecialConatraintFail("Burnt!", {}, Vec2(0), true);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Burnt!"));
    EXPECT_FALSE(view.highLightObject->IsActiveSelf());
    EXPECT_TRUE(view.highLightSpecialConatraint->IsActiveSelf());
}

TEST(UnrequestedTutorials, OnlyTheFirstKitchenGetsTheHelper) {
    TestGame game;
    PreparedPlayer{.level = 12, .knowsEverything = true}.EnterShift(game);
    // As early in its region as a later region's first kitchen is.
    LevelManager::instance->levelIndex = 1;
    RestaurantLoader::instance->CheckForHelper();
    EXPECT_TRUE(RestaurantLoader::instance->Object().GetComponentsInChildren<GameplayHelper>().empty());
}

TEST(UnrequestedTutorials, TheHelperTakesOnlyTheStationsThatAreOpen) {
    TestShift game({}, {.level = 3, .knowsEverything = true});
    RestaurantLoader::instance->CheckForHelper();
    // `at(0)` throws when no helper was made, which fails the test here and not at a null
    // reference below.
    const GameplayHelper& helper =
        *RestaurantLoader::instance->Object().GetComponentsInChildren<GameplayHelper>().at(0);
    EXPECT_TRUE(helper.spicyWater);
    EXPECT_FALSE(helper.curdContainer);
}

}  // namespace
