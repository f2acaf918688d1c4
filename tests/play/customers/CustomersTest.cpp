/*
 * Plays shifts in a test game and checks how customers arrive, lose patience, take dishes, pay and
 * leave. Enter prepares a player and a level, then schedules the customers itself; EnterWith also
 * seats a given number at once and waits until their orders show. The tests act through Offer, the
 * managers and the passing of game time, and read the outcome from the managers' instances, which
 * they touch only after a shift has been entered. Tests that go through several cases build a new
 * TestGame for each, so nothing carries over between cases.
 */
#include <set>

#include "driver/PreparedPlayer.h"
#include "engine/ui/Image.h"
#include "framework/profile/PlayerManager.h"
#include "levels/data/LevelConfig.h"
#include "play/boosters/BoostManager.h"
#include "play/customers/ComboManager.h"
#include "play/customers/CustomerFeedback.h"
#include "play/customers/OrderView.h"
#include "support/Counter.h"
#include "support/GameTest.h"

using namespace Counter;

namespace {

// The terms of a test shift. Callers name just the fields they change, and C++ wants those names
// in the order of declaration, so moving a field here breaks calls such as {.order, .customers,
// .gap, .target}.
struct Shift {
    std::vector<OrderItem> order = {PURI};
    int customers = 10;
    // Seconds between scheduled customers. By the rule that the first arrival test checks, a gap
    // of 100 puts the first one at 2 + (100 - 5) = 97 seconds, far beyond what the tests that seat
    // their own customers wait.
    float gap = 100;
    LevelTarget target = LevelTarget::COINS;
    SpecialConstraint rule = SpecialConstraint::NO_CONSTRAINT;
    /// Against the clock, when it is given.
    int seconds = 0;
    int level = 8;
};

/// Enters a shift whose first customer is called two seconds later, so that the test sees every arrival.
void Enter(Driver& game, const Shift& shift) {
    const PreparedPlayer player{.level = shift.level, .knowsEverything = true, .lollipops = 2, .modaks = 2};
    player.EnterShift(game, [&](LevelConfig& config) {
        config.orders = {Order{shift.order}};
        config.levelTarget = shift.target;
        config.targetValue = 1000;
        config.specialConstraint = shift.rule;
        config.mainConstraint = shift.seconds > 0 ? MainConstraint::TIME : MainConstraint::CUSTOMERS;
        // A shift has one limit. With seconds at 20 it is a clock of 20 and the number of
        // customers no longer limits it; with seconds at 0 it ends after the 10 default customers.
        config.constraintValue = shift.seconds > 0 ? shift.seconds : shift.customers;
        // Keeps the level's own first customer away, so that arrivals come from the calls made
        // here and in the tests.
        config.firstCustomerSpawnTime = 1000;
    });
    // The wait has to be in place before CallCustomers starts the schedule that begins with it.
    CustomersManager::instance->customerInitialWaitTime = 2;
    CustomersManager::instance->CallCustomers(shift.customers, shift.gap, 0);
}

/// Enters a shift in which nobody comes but these.
std::vector<Ref<Customer>> EnterWith(Driver& game, int count, const Shift& shift) {
    Enter(game, shift);
    // A direct call goes round the schedule. That nobody else comes rests on the long default gap;
    // a small gap in the shift would let scheduled customers in among these.
    for (int seat = 0; seat < count; ++seat) CustomersManager::instance->CallCustomerDirectly(0);
    WaitForOrders(game, count);
    return Seated();
}

// Returns at the first check at or below the fill, so the patience found is a little under the
// number asked for. Keep some distance between that number and the limit under test.
void WaitForPatience(Driver& game, const Customer& customer, float fill) {
    game.WaitUntil([&] { return customer.Patience() <= fill; });
}

// Measures on the game's clock from the moment of the call, so two calls in a row give two
// intervals that follow each other.
float SecondsUntil(Driver& game, const std::function<bool()>& condition) {
    const double start = Time::Now();
    game.WaitUntil(condition);
    return static_cast<float>(Time::Now() - start);
}

using CustomersTest = GameTest;

TEST(CustomerArrivals, KeepToTheScheduleAfterAHeadStartOfFiveSeconds) {
    struct Case {
        float gap, first;
    };
    // The first arrival is the initial wait of 2 plus whatever the gap has beyond five seconds: a
    // gap of 3 adds nothing and gives 2, a gap of 8 adds 3 and gives 5.
    for (const Case c : {Case{3, 2}, Case{8, 5}}) {
        TestGame game;
        Enter(game, {.gap = c.gap});
        EXPECT_NEAR(SecondsUntil(game, [] { return Seated().size() == 1; }), c.first, 0.1);
        // Counted from the first arrival, so here the whole gap shows, without the head start.
        EXPECT_NEAR(SecondsUntil(game, [] { return Seated().size() == 2; }), c.gap, 0.1);
    }
}

TEST(CustomerArrivals, StopWhenTheClockGoesFromFiveToFour) {
    for (const float comesWithLeft : {4.3f, 3.7f}) {
        TestGame game;
        Enter(game, {.seconds = 20});
        game.WaitUntil([&] { return game.TextOf("Limit") == "6"; });
        // Counted from the moment the clock shows 6: a wait of 1.7 seconds brings the customer
        // with 4.3 left, a wait of 2.3 with 3.7 left. The gap of 1 is below the head start and
        // adds no delay.
        CustomersManager::instance->customerInitialWaitTime = 6 - comesWithLeft;
        CustomersManager::instance->CallCustomers(1, 1, 0);
        // Outlasts the longer wait of 2.3 seconds, so an empty room means that the customer was
        // refused and not that he is late.
        game.Wait(4);
        EXPECT_EQ(Seated().size(), comesWithLeft > 4 ? 1u : 0u);
    }
}

TEST_F(CustomersTest, FourDifferentPeopleSitDownAndTheFifthWaitsForASeat) {
    Enter(game, {.customers = 5, .gap = 0.5f});
    WaitForOrders(game, 4);
    std::set<std::string> looks;
    for (const auto& customer : Seated()) looks.insert(customer->character->name);
    EXPECT_EQ(looks.size(), 4u);

    // The shift must still be running before the fifth dish, although four customers have been
    // served by then: the one without a seat counts too.
    for (int served = 0; served < 5; ++served) {
        EXPECT_FALSE(GamePlayManager::instance->IsOver());
        // Offer fails while no bubble shows the dish, so it is tried again until it succeeds. The
        // last round has to wait for a free seat and a new bubble.
        game.WaitUntil([] { return Offer(PURI); });
    }
    game.WaitUntil([] { return GamePlayManager::instance->IsOver(); }, 2);
    EXPECT_TRUE(Seated().empty());
    EXPECT_TRUE(CustomersManager::instance->isCustomerReached.empty());
}

TEST_F(CustomersTest, ADishGoesToTheLeastPatientCustomerWhoseOrderShows) {
    const Ref<Customer> first = EnterWith(game, 1, {.order = {PURI, COLA, PURI}}).front();
    game.Wait(5);
    // Called five seconds after the first, so the second customer has the fuller patience and the
    // first is the one to be served.
    CustomersManager::instance->CallCustomerDirectly(0);
    const Ref<Customer> second = Seated().back();
    // Onion puri is another recipe of the same food as the plain puri, so the recipe has to match
    // as well as the food.
    EXPECT_FALSE(Offer(ONION_PURI));
    EXPECT_TRUE(Offer(COLA));
    EXPECT_FALSE(Offer(COLA)) << "the second bubble is still popping in";

    // That dish refilled the first customer's patience, so after the next the second has less.
    game.Wait(2);
    EXPECT_GT(first->Patience(), 0.9f);
    EXPECT_TRUE(Offer(PURI));
    game.Frames();
    EXPECT_TRUE(Offer(PURI));
    // The first customer has given up a cola and a puri of his three dishes, the second one puri.
    // Had both puris gone to the same customer, these counts would differ.
    EXPECT_EQ(first->foodOrderList.size(), 1u);
    EXPECT_EQ(second->foodOrderList.size(), 2u);

    game.Wait(2);
    // With two dishes left the bubble changes to its layout for two, and after the wait the
    // remaining pictures must have reached the places of that layout.
    const OrderView& bubble = *second->orderView;
    for (const int place : {0, 1}) {
        EXPECT_LT(Distance(second->foodOrderList[place]->Object().Position(), bubble.doubleItem[place]->Position()),
                  0.01f);
    }
}

TEST_F(CustomersTest, ADishHandedForAPictureOfAnotherOrderIsNotTaken) {
    const std::vector<Ref<Customer>> seated = EnterWith(game, 2, {.order = {PURI, COLA}});
    const Ref<FoodItem> cola = CustomersManager::instance->GetDish(COLA);
    // Finds the picture by the dish's name and dereferences the result at once, so the customer's
    // order must still hold that dish.
    const auto pictureIn = [&](const Customer& customer) {
        return *std::ranges::find(customer.foodOrderList, cola->foodItemName, &FoodItem::foodItemName);
    };

    // Both customers want a cola, so the names agree. What must stop this is that the picture
    // belongs to the other customer.
    seated[0]->HandleGiveFood(*cola, *pictureIn(*seated[1]));
    EXPECT_EQ(seated[0]->foodOrderList.size(), 2u);
    EXPECT_EQ(seated[1]->foodOrderList.size(), 2u);
    EXPECT_EQ(GamePlayManager::instance->dishServed, 0);

    // The same dish is then given with the customer's own picture, which also shows that the
    // refusal did not use the dish up.
    seated[0]->HandleGiveFood(*cola, *pictureIn(*seated[0]));
    EXPECT_EQ(seated[0]->foodOrderList.size(), 1u);
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
}

TEST(CustomerRewards, TipsAndLikesDependOnThePatienceLeft) {
    struct Case {
        LevelTarget target;
        OrderItem dish;
        float patience;
        bool doubler;
        int tip, likes;
    };
    using enum LevelTarget;
    // The cases lie close to the limits: 0.35 still brings a tip and 0.29 none, 0.52 a like and
    // 0.49 none. Onion puri's tip of 3 becomes 6 with the doubler. Coin shifts give no likes and
    // like shifts no tips.
    for (const Case c : {Case{COINS, PURI, 0.9f, false, 1, 0}, Case{COINS, ONION_PURI, 0.35f, false, 3, 0},
                         Case{COINS, ONION_PURI, 0.9f, true, 6, 0}, Case{COINS, PURI, 0.29f, false, 0, 0},
                         Case{LIKES, PURI, 0.52f, false, 0, 1}, Case{LIKES, PURI, 0.49f, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "patience " << c.patience << ", tip " << c.tip);
        TestGame game;
        Enter(game, {.order = {c.dish}, .customers = 1, .gap = 1, .target = c.target});
        BoostManager::instance->isPriceDoubler = c.doubler;
        WaitForOrders(game, 1);
        WaitForPatience(game, *Seated().front(), c.patience);
        EXPECT_EQ(Seated().front()->likeImage->Object().IsActive(), c.target == LIKES);
        ASSERT_TRUE(Offer(c.dish));
        game.Wait(0.4f);
        EXPECT_EQ(game.Shows(std::to_string(c.tip) + " +"), c.tip > 0);
        // The totals are read once the customer has gone, when his tip or like has been counted.
        game.WaitUntil([] { return Seated().empty(); }, 2);
        EXPECT_EQ(GamePlayManager::instance->totalTip, c.tip);
        EXPECT_EQ(GamePlayManager::instance->likesRecieved, c.likes);
    }
}

TEST_F(CustomersTest, TheThirdToFifthDishOfARunPayAndAPauseOfThreeSecondsEndsIt) {
    EnterWith(game, 4, {.order = {PURI, PURI, PURI}});
    const std::vector<int>& coins = ComboManager::instance->comboCoins;
    // Returns what a single dish added to the running total, so the payments can be compared one
    // by one.
    const auto serveAfter = [&](float seconds) {
        const float before = GamePlayManager::instance->totalCombo;
        game.Wait(seconds);
        EXPECT_TRUE(Offer(PURI));
        return GamePlayManager::instance->totalCombo - before;
    };
    // The list counts from 0, so the third dish of a run pays coins[2]. After the fifth the
    // payments fall back to 0. Pauses of 2.9 seconds stay just below the limit and keep the run
    // going.
    for (const int pay : {0, 0, coins[2], coins[3], coins[4], 0, 0}) EXPECT_EQ(serveAfter(2.9f), pay);
    // If the run that began with the sixth dish still held, this would be its third dish and pay;
    // the longer pause makes it pay nothing.
    EXPECT_EQ(serveAfter(3.1f), 0);
    EXPECT_EQ(ComboManager::instance->comboIndex, 0);
    EXPECT_FALSE(game.IsVisible("Combo Badge"));
}

TEST(CustomerPatience, RunsOutWithoutALossOnlyInTheFirstFiveLevels) {
    for (const int level : {5, 6}) {
        TestGame game;
        EnterWith(game, 1, {.level = level});
        // At 22.8 seconds the customer is still there in both levels. Five seconds later the
        // patience has run out, yet in level 5 he stays and takes his dish, while in level 6 there
        // is nobody left to serve.
        game.Wait(22.8f);
        EXPECT_EQ(Seated().size(), 1u);
        game.Wait(5);
        EXPECT_EQ(Offer(PURI), level == 5);
    }
}

TEST_F(CustomersTest, LosingTheLastCustomerBreaksTheRule) {
    Enter(game, {.customers = 1, .gap = 1, .rule = SpecialConstraint::NO_CUSTOMER_LEFT});
    // Nobody is served here, so the shift can end only by the customer leaving. The default level
    // 8 is above those in which customers stay.
    game.WaitUntil([] { return GamePlayManager::instance->IsOver(); }, 40);
    game.WaitUntil([&] { return game.Shows("Don't Lose"); }, 2);
}

TEST_F(CustomersTest, WhenTheClockEndsAWalkerTurnsRoundAndADishInFlightStillLands) {
    const Ref<Customer> served = EnterWith(game, 1, {.order = {PURI, COLA}, .seconds = 20}).front();
    game.WaitUntil([&] { return game.TextOf("Limit") == "1"; });
    CustomersManager::instance->customerInitialWaitTime = 0.5f;
    // Arrivals have stopped by now, so a schedule started in the last second is what puts a
    // customer on his way as the clock runs out.
    CustomersManager::instance->CallCustomers(1, 1, 0);
    game.Wait(0.85f);
    ASSERT_EQ(Seated().size(), 2u);
    const Ref<Customer> walker = Seated().back();
    // Kept apart from the walker, because the figure is still watched after the walker has left
    // the list of the seated.
    const Ref<SceneObject> figure = walker->character;
    ASSERT_TRUE(Offer(PURI));

    game.WaitUntil([] { return GamePlayManager::instance->IsOver(); }, 1);
    EXPECT_THAT(Seated(), testing::ElementsAre(served));
    Vec2 before = figure->Position();
    game.WaitUntil(
        [&] {
            // The exchange stores the new position and returns the one from the check before, so
            // this limits a single step: the walker must turn where he is and not jump.
            EXPECT_LT(Distance(std::exchange(before, figure->Position()), figure->Position()), 0.2f);
            EXPECT_EQ(walker->orderView->Object().LocalScale(), Vec2(0));
            return Seated().empty();
        },
        2);
    // The dish was offered before the end, so its one sound shows that it landed, and landed once.
    EXPECT_EQ(game.TimesPlayed("item-confirmed"), 1);
}

TEST_F(CustomersTest, ALollipopRefillsTheLeastPatientAndIsNotWastedOnTheServed) {
    const Ref<Customer> first = EnterWith(game, 1, {}).front();
    // With the wait further down, the first customer has waited about 12 seconds and the second
    // about 4, which makes the first the least patient.
    game.Wait(8);
    CustomersManager::instance->CallCustomerDirectly(0);
    const Ref<Customer> second = Seated().back();
    game.Wait(4);
    CustomersManager::instance->GiveLolipop();
    game.Wait(1.1f);
    EXPECT_GT(first->Patience(), 0.98f);
    EXPECT_LT(second->Patience(), 0.85f);
    EXPECT_EQ(PlayerManager::instance->Lolipop(), 1);

    // Both orders are a single puri, so two offers serve both customers. The next lollipop finds
    // nobody to help and the count stays at 1.
    ASSERT_TRUE(Offer(PURI) && Offer(PURI));
    CustomersManager::instance->GiveLolipop();
    EXPECT_EQ(PlayerManager::instance->Lolipop(), 1);
}

TEST_F(CustomersTest, AModakRefillsEverybodyAndHoldsTheirPatience) {
    const auto customers = EnterWith(game, 2, {});
    game.Wait(15);
    CustomersManager::instance->ActivateDazzler();
    CustomersManager::instance->GiveLolipop();
    game.Wait(3.9f);
    // Compared with exactly 1, because a patience that was refilled but not held would already
    // have dropped a little after 3.9 seconds.
    for (const auto& customer : customers) EXPECT_EQ(customer->Patience(), 1);
    // The lollipop given during the hold was not spent.
    EXPECT_EQ(PlayerManager::instance->Lolipop(), 2);
    game.Wait(1);
    for (const auto& customer : customers) EXPECT_TRUE(customer->Patience() < 1 && customer->CanBeTreated());
}

TEST_F(CustomersTest, PraiseIsLeftOutWhileEveryImageIsInUse) {
    Enter(game, {});
    const size_t images = CustomerFeedback::Instance->feedbackImages.size();
    for (size_t shown = 0; shown < images; ++shown) CustomerFeedback::Instance->ShowRandomFeedback(Vec2(0), 0.3f);
    // The earlier calls used x = 0 and took up the images. Had this one taken an image back, that
    // image would stand near x = 5 and fail the check below.
    CustomerFeedback::Instance->ShowRandomFeedback(Vec2(5, 0), 0.3f);
    game.Frames(2);
    for (const auto& image : CustomerFeedback::Instance->Object().Children()) {
        EXPECT_TRUE(image->IsActive());
        EXPECT_NEAR(image->Position().x, 0, 0.01);
    }
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("Praise"));
}

}  // namespace
