/*
 * Follows puris from the basket through the fryer to a plate and a customer, and checks when they
 * cook, burn or get thrown away. Fry and PlateOne bring the station to a known state, and the
 * tests go on from there with taps and timed waits. The waits are worked out from the fryer's own
 * cookTime and burnTime where a moment matters. Shifts in which everyone orders cola keep the
 * puris from being served, so that they stay where the test needs them.
 */
#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "play/boosters/BoostManager.h"
#include "play/kitchen/CookTimer.h"
#include "play/kitchen/FoodManager.h"
#include "play/shift/GamePlayManager.h"
#include "stations/puri/Puri.h"
#include "support/KitchenTest.h"

namespace {

constexpr OrderItem COLA{0, 0};
constexpr OrderItem PLAIN_PURI{1, 0};
constexpr OrderItem ONION_PURI{1, 4};
/// From the end of cooking to the start of the burn countdown.
constexpr float GRACE = 0.45f;

class PuriStation : public KitchenTest {
protected:
    static CookingTool& Fryer() { return Tool("Fryer 0"); }
    // Needs food in the fryer, as currentFoodItem is used without a check.
    static std::string PictureInFryer() { return Fryer().currentFoodItem->spriteRenderer->sprite->name; }

    // Returns as soon as cooking ends, with the puri still in the fryer and its burn countdown yet
    // to start.
    void Fry() {
        game.Tap("Puri Slot");
        game.WaitUntil([] { return !Fryer().isCooking; });
    }

    void PlateOne() {
        Fry();
        game.Tap("Fryer 0");
    }
};

TEST_F(PuriStation, APuriGoesFromTheBasketToTheCustomerAndEarnsItsPrice) {
    Open({.level = 8, .upgrades = {{"puri", 2}, {"onion", 1}}}, {ONION_PURI});
    WaitForCustomers(1);

    game.Tap("Puri Slot");
    // Stops 0.2 seconds short of done, so the tap must leave the puri in the oil. The 0.3 seconds
    // that follow carry it past the end of cooking.
    game.Wait(Fryer().cookTime - 0.2f);
    game.Tap("Fryer 0");
    EXPECT_EQ(DishOn("Plate 0"), "") << "it is not done yet";
    EXPECT_EQ(PictureInFryer(), "pani-puri/puri-in-oil");
    game.Wait(0.3f);
    EXPECT_EQ(PictureInFryer(), "pani-puri/puri-fried");

    game.DoubleTap("Fryer 0");
    game.Tap("Spicy Water Slot");
    game.Tap("Plate 0");
    EXPECT_EQ(DishOn("Plate 0"), "Puri Spicy Water") << "nobody wants it without onion";

    game.Tap("Onion Slot");
    const FoodItem& dish = *Station<ServingPlate>("Plate 0").currentFoodItem;
    EXPECT_EQ(dish.spriteRenderer->sprite->name, "pani-puri/puri-2");
    EXPECT_EQ(dish.dishCost, FoodManager::instance->GetFoodCost(ONION_PURI.foodID, ONION_PURI.reciepeIndex));
    // Copied while the dish lies on the plate, because the coins are compared only after it has
    // gone.
    const int price = dish.dishCost;
    TapOnce("Plate 0");
    game.Wait(0.5f);
    EXPECT_EQ(DishOn("Plate 0"), "");
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
    EXPECT_GE(GamePlayManager::instance->coinsEarned, price);

    game.Wait(15);
    EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, 0) << "plating ends the countdown";
}

TEST_F(PuriStation, ToppingsFollowTheirRulesAndGoToTheFirstDishThatTakesThem) {
    struct Case {
        std::vector<std::string> taps;
        std::string first, second;
    };
    Open({.level = 8}, {COLA});
    for (const auto& [taps, first, second] : {
             // In the third row curd goes to the first puri. Spicy water is refused there and goes
             // to the second, onion follows it, and pomegranate joins the curd. In the first row
             // both toppings meet bare puris and neither is taken.
             Case{{"Onion", "Pomegranate"}, "Puri", "Puri"},
             Case{{"Curd", "Curd", "Curd"}, "Puri Curd", "Puri Curd"},
             Case{{"Curd", "Spicy Water", "Onion", "Pomegranate"}, "Puri Curd Pomegranate", "Puri Onion Spicy Water"},
             Case{{"Spicy Water", "Curd"}, "Puri Spicy Water", "Puri Curd"},
         }) {
        // Every row gets the pooled dishes that the last one threw away.
        PlateOne();
        PlateOne();
        for (const std::string& topping : taps) game.Tap(topping + " Slot");
        EXPECT_EQ(DishOn("Plate 0"), first);
        EXPECT_EQ(DishOn("Plate 1"), second);
        game.DoubleTap("Plate 0");
        game.DoubleTap("Plate 1");
    }
    // Four rows with two dishes each.
    EXPECT_EQ(game.TimesPlayed("dump-trash"), 8);
}

TEST_F(PuriStation, WithNoRoomATapChangesNothingAndTheFoodBurnsInTime) {
    Open({.level = 8}, {COLA});
    PlateOne();
    PlateOne();
    for (int taps = 0; taps < 3; ++taps) game.Tap("Puri Slot");
    // The two plated puris account for two plays. Of the three further taps two start a puri and
    // the last finds no room, which makes 4.
    EXPECT_EQ(game.TimesPlayed("frying"), 4);

    game.WaitUntil([] { return !Fryer().isCooking; });
    game.Tap("Fryer 0");
    // Ends 0.15 seconds before the puri is due to burn, and the next wait ends 0.25 seconds after
    // it.
    game.Wait(GRACE + Fryer().burnTime - 0.15f);
    EXPECT_FALSE(Fryer().isEmpty || Fryer().isBurned);
    game.Wait(0.4f);
    EXPECT_EQ(PictureInFryer(), "pani-puri/puri-charred");
    EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, 2);
}

TEST_F(PuriStation, OnlyADoubleTapGetsRidOfBurntFood) {
    Open({.level = 8}, {PLAIN_PURI});
    Fry();
    game.WaitUntil([] { return Fryer().isBurned; });
    TapOnce("Fryer 0");
    TapOnce("Fryer 0");
    EXPECT_FALSE(Fryer().isEmpty);
    EXPECT_EQ(DishOn("Plate 0"), "");

    game.Wait(0.1f);
    game.Tap("Fryer 0");
    EXPECT_TRUE(Fryer().isEmpty);
    EXPECT_TRUE(Station<Animator>("Dustbin").IsPlaying());
    EXPECT_FALSE(Station<PuriFryerCookingToolFX>("Fryer 0").effectBurnSomke->IsEmitting());
}

TEST_F(PuriStation, FoodBurnsOnceWheneverItsCountdownIsAskedFor) {
    Open({.level = 8}, {COLA});
    int burns = 0;
    // While it cooks, while it counts down, and when it has burnt.
    for (const float askedAfter : {1.f, Fryer().cookTime + 2, Fryer().cookTime + Fryer().burnTime + 2}) {
        game.Tap("Puri Slot");
        game.Wait(askedAfter);
        // Asks for the countdown by hand at each stage. It must neither add a second burn nor
        // prevent the one that is due, so the count rises by exactly one in each pass.
        Fryer().OnFoodStartBurning();
        game.Wait(25);
        EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, ++burns) << askedAfter;
        game.DoubleTap("Fryer 0");
    }
    Fryer().OnFoodStartBurning();
    game.Wait(25);
    EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, burns) << "an empty fryer has nothing to burn";
}

TEST_F(PuriStation, FoodCookedWhileItCouldNotBurnStaysSafe) {
    Open({.level = 8}, {COLA});
    Fryer().canBurn = false;
    Fry();
    // Longer than GRACE, so the moment at which the countdown would have started is over before
    // burning is allowed again.
    game.Wait(1);
    Fryer().canBurn = true;
    game.Wait(25);
    EXPECT_FALSE(Fryer().isBurned);
}

TEST_F(PuriStation, BoostersCookAtOnceAndNeverBurn) {
    PreparedPlayer{.level = 8, .knowsEverything = true}.Launch(game);
    // Activated once the game is launched, when the manager exists, and before the shift starts,
    // so that the first puri is already cooked under both boosters.
    BoostManager::instance->ActivateInstantCook();
    BoostManager::instance->ActivateNoBurnBoost();
    PreparedPlayer::StartShift(game, 8, EveryoneOrders({COLA}));

    game.Tap("Puri Slot");
    game.Frames(1);
    EXPECT_EQ(PictureInFryer(), "pani-puri/puri-fried");
    game.Wait(25);
    EXPECT_FALSE(Fryer().isBurned);
    EXPECT_FALSE(Fryer().cookTimer->Object().IsActive());
}

}  // namespace
