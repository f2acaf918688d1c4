/*
 * Checks how a running tutorial takes input away from the game, reacts to taps on its spotlight
 * and gives the shift back. The helpers read the current step and the spotlight's place from
 * `TutorialManager`, and `PlayUpTo` taps there until a named step shows, so tests can begin in the
 * middle of a lesson. From that point they tap, wait or kill the game, and compare the step, the
 * game state or the number of dishes served.
 */
#include "tutorials/TutorialManager.h"

#include "driver/PreparedPlayer.h"
#include "driver/TutorialFollower.h"
#include "engine/draw/Camera.h"
#include "levels/assembly/MainLoader.h"
#include "levels/assembly/RestaurantLoader.h"
#include "play/kitchen/CookingTool.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"
#include "support/Counter.h"
#include "support/GameTest.h"
#include "tutorials/Tutorial.h"
#include "tutorials/overlay/TutorialView.h"

namespace {

// Needs a current tutorial, so call it only while one is running.
std::string StepName() { return TutorialManager::instance->currentTutorial->CurrentStep().name; }

// The spotlight moves from step to step, so its place is worked out anew for each tap.
Vec2 Spot() { return Screen::FromWorld(TutorialManager::instance->tutorialView->spotLight->Position()); }

/// Taps through the running tutorial until that step shows.
void PlayUpTo(Driver& game, const std::string& step) {
    game.WaitUntil(TutorialManager::IsRunning);
    for (int taps = 0; StepName() != step; ++taps) {
        // Stops a lesson that never reaches the step. The assertion returns from this helper only;
        // the calling test goes on and fails at its own checks.
        ASSERT_LT(taps, 1000);
        game.Tap(Spot());
    }
}

/// By all the customers of the running shift.
int DishesOrdered() {
    // Customers take the orders in turn and start again at the first when they run out: with 3
    // orders and 5 customers the indices are 0, 1, 2, 0, 1. The list must not be empty, since its
    // size is the divisor.
    const std::vector<Order>& orders = CustomersManager::instance->orders;
    size_t dishes = 0;
    for (int i = 0; i < GamePlayManager::instance->numberOfCustomers; ++i)
        dishes += orders[i % orders.size()].orderItems.size();
    return static_cast<int>(dishes);
}

using TutorialManagerTest = GameTest;

TEST_F(TutorialManagerTest, NoTapAndNoKeyReachesTheGameUntilTheLessonHandsItBack) {
    PreparedPlayer{.level = 1}.EnterShift(game);
    PlayUpTo(game, "PlainPuriStepTwo");
    game.Tap("Pause");
    game.Key(Key::ESCAPE);
    // Neither the pause button nor the escape key may pause the game or move the lesson on. After
    // the last step the same key does pause it, which shows that it works.
    EXPECT_EQ(GamePlayManager::instance->currentGameState, GameState::RUNNING);
    EXPECT_EQ(StepName(), "PlainPuriStepTwo");

    // The last hint points at the raw puris on an undimmed kitchen: the tap that ends it takes one, as it would later.
    PlayUpTo(game, "PlainPuriStepEight");
    game.Frames(2);
    game.Tap("Puri Slot");
    EXPECT_FALSE(TutorialManager::IsRunning());
    EXPECT_FALSE(game.Find("Fryer 0").GetComponent<CookingTool>()->IsEmpty());
    game.Key(Key::ESCAPE);
    EXPECT_EQ(GamePlayManager::instance->currentGameState, GameState::PAUSE);
}

TEST_F(TutorialManagerTest, AHotSpotOnADrinkTakesNoTapUntilItIsPoured) {
    PreparedPlayer{.level = 1}.EnterShift(game);
    PlayUpTo(game, "PlainPuriStepSeven");
    const Ref<BatchDispenser> machine = RestaurantLoader::instance->mainLoader->InSlot<BatchDispenser>(1);
    game.WaitUntil([&] { return !machine->isCooking; });
    // Empties the glass by hand once the machine has stopped, so the spotlight stays on a drink
    // that is not there. The tap that follows must leave the step unchanged.
    machine->Dishes().at(0)->isEmpty = true;
    game.Wait(5);
    game.Tap(Spot());
    EXPECT_EQ(StepName(), "PlainPuriStepSeven");

    // Ends a pour by hand, which fills the glass again and lets the lesson be followed to its end.
    machine->OnCookingDone();
    FollowTutorial(game, Pace::FAST);
    EXPECT_EQ(GamePlayManager::instance->dishServed, 2);
}

// Seven steps in, nothing has been stored as done, so the restarted shift begins at the first step
// and not where it stopped.
TEST_F(TutorialManagerTest, ATutorialCutShortStartsOver) {
    PreparedPlayer{.level = 1}.EnterShift(game);
    PlayUpTo(game, "PlainPuriStepSeven");
    game.KillAndRestart();
    PreparedPlayer::StartShift(game, 1);
    game.WaitUntil(TutorialManager::IsRunning);
    EXPECT_EQ(StepName(), "PlainPuriStepOne");
}

TEST_F(TutorialManagerTest, AnUnknownTutorialIsPassedOver) {
    game.Start();
    EXPECT_FALSE(TutorialManager::instance->LoadTutorial("NoSuchTutorial"));
    EXPECT_FALSE(TutorialManager::instance->hasTutorial);
}

// The first two taps are at least 0.22 seconds apart and count as single ones. The third comes
// about 0.12 seconds after the second and pairs with it, so a late tap also serves as the start of
// a new pair.
TEST_F(TutorialManagerTest, TwoTapsAreADoubleTapOnlyWithinAFifthOfASecond) {
    PreparedPlayer{.level = 1, .shiftsWon = 1}.EnterShift(game);
    game.Tap("Puri Slot");
    PlayUpTo(game, "T8StepOne");
    game.Tap(Spot());
    game.Wait(0.22f);
    game.Tap(Spot());
    EXPECT_EQ(StepName(), "T8StepOne");
    game.Wait(0.12f);
    game.Tap(Spot());
    game.Frames(2);
    EXPECT_FALSE(TutorialManager::IsRunning());
}

// With 0 the hand-back comes at once, while visits are still running; with 3 seconds of lingering
// they have time to end first. Both ways the totals must match the orders, so no customer is
// dropped or counted twice.
TEST(TutorialHandBack, CountsEachCustomerOnceWhetherItsVisitEndsBeforeOrAfter) {
    for (const float lingering : {0.f, 3.f}) {
        SCOPED_TRACE(lingering);
        TestGame game;
        PreparedPlayer{.level = 1}.EnterShift(game);
        PlayUpTo(game, "PlainPuriStepEight");
        game.Wait(lingering);
        // A visit that is still running is made to outlast the hand-back.
        for (const auto& customer : Counter::Seated()) customer->foodOutSpeed = 2;
        FollowTutorial(game, Pace::FAST);

        const GamePlayManager& shift = *GamePlayManager::instance;
        game.WaitUntil(
            [&] {
                // Offers both dishes on every poll, so whoever is seated gets what they ordered
                // until the shift is over.
                for (const OrderItem dish : {Counter::PURI, Counter::COLA}) Counter::Offer(dish);
                return shift.IsOver();
            },
            120);
        EXPECT_EQ(CustomersManager::instance->totalCustomersNotServed, 0);
        EXPECT_EQ(shift.dishServed, DishesOrdered());
        EXPECT_TRUE(Counter::Seated().empty());
    }
}

}  // namespace
