#include "framework/settings/Constants.h"
#include "support/TestShift.h"
#include "tutorials/TutorialManager.h"

namespace {

using enum LevelTarget;
using enum MainConstraint;
using enum SpecialConstraint;

TEST(Pause, HoldsTheClockWhichOtherwiseRunsItsFullTime) {
    TestShift game({COINS, 0, TIME, 60});
    game.WaitUntil([&] { return game.TextOf("Limit/Count") == "50"; });
    const double fiftyLeft = Time::Now();
    for (const char* wayOut : {"Continue", "Pause Panel/Close"}) {
        game.Tap("Buttons/Pause");
        game.Wait(100);
        game.Tap(wayOut);
        game.Wait(0.4f);
    }
    game.Key(Key::Q);
    game.Press("Back to Map");
    game.Press("Stay");
    game.Press("Continue");
    game.WaitUntil([&] { return game.Shift().IsOver(); }, 60);

    EXPECT_NEAR(Time::Now() - fiftyLeft, 50, 0.02);
    EXPECT_FALSE(game.IsLifeLost());
    game.Tap("Buttons/Pause");
    EXPECT_FALSE(game.IsVisible("Pause View"));
}

TEST(Pause, LeavingCostsALifeUnlessLivesAreInfinite) {
    for (const bool isInfinite : {false, true}) {
        TestShift game(ShiftTerms{});
        if (isInfinite) EnergyManager::Instance->InfiniteLife(30, 0);
        game.Key(Key::ESCAPE);
        game.Press("Back to Map");
        if (!isInfinite) game.Press("Leave");
        game.Tap(isInfinite ? "Continue" : "Stay");
        game.Wait(0.5f);
        EXPECT_EQ(game.IsLifeLost(), !isInfinite);
        game.WaitForMap();
    }
}

TEST(Pause, AfterLeavingNothingBreaksTeachesOrPauses) {
    for (const SpecialConstraint rule : {NO_BURN, NO_CONSTRAINT}) {
        // A first run finds the moment at which the puri burns.
        TestShift game({.length = 9});
        game.Tap("Puri Slot");
        const double start = Time::Now();
        game.WaitUntil([&] { return game.Shift().numberOfFoodBurn > 0; });
        const auto burnsAfter = static_cast<float>(Time::Now() - start);

        game.Enter({.length = 9, .rule = rule});
        game.Stored().Delete(Constants::TUTORIAL_EIGHT);
        game.Tap("Puri Slot");
        game.Wait(burnsAfter - 0.3f);
        game.Key(Key::ESCAPE);
        game.Press("Back to Map");
        game.Press("Leave");
        game.WaitUntil([&] { return game.Shift().numberOfFoodBurn > 0; }, 1);
        game.Key(Key::ESCAPE);
        EXPECT_FALSE(game.IsVisible("Pause View"));
        EXPECT_FALSE(TutorialManager::instance->hasTutorial);

        game.WaitForMap();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(game.StoredInt(Constants::TUTORIAL_EIGHT));
    }
}

TEST(Pause, AShiftThatEndsInTheFrameOfThePauseIsStillJudged) {
    TestShift game({COINS, 0, TIME, 8});
    game.WaitUntil([&] { return game.TextOf("Limit/Count") == "1"; });
    game.Frames(59);
    game.Key(Key::ESCAPE);
    ASSERT_TRUE(game.Shift().IsOver());
    game.Await("Great");
    EXPECT_FALSE(game.IsVisible("Pause View"));
}

}  // namespace
