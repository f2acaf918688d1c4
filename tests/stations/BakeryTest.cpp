/*
 * Plays whole shifts at the bakery and checks what each station shows while it works. The tests
 * open a level with fixed orders, tap slots, tools and plates by name, and then read the effects,
 * sprites and dishes straight from the station's components. Donut and waffle wait for a tap to
 * start and another to be taken, the cake oven bakes a batch when tapped, and the coffee brews
 * unasked. Waits are tied to the station's state and not to cooking times, so a change of timing
 * in the content does not break them.
 */
#include "engine/animation/ParticleEffect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Visual.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/motion/MoveWithCurveOptimized.h"
#include "play/shift/GamePlayManager.h"
#include "stations/cake/Cake.h"
#include "stations/coffee/Coffee.h"
#include "stations/donut/Donut.h"
#include "stations/waffle/Waffle.h"
#include "support/KitchenTest.h"

namespace {

/// The bakery's levels are the last thirty of the night market, after the old city's ninety and the coast's hundred.
constexpr int LEVEL = 90 + 100 + 90;
// The first number is the food and the second its recipe. Recipe 3 is the one that the donut test
// serves with both chocolate and strawberries.
constexpr OrderItem DONUT_WITH_EVERYTHING{0, 3};
constexpr OrderItem COFFEE{1, 0};
constexpr OrderItem WAFFLE_WITH_EVERYTHING{2, 3};
constexpr OrderItem CAKE{3, 0};

class Bakery : public KitchenTest {
protected:
    // The accessors look their station up at each call and keep nothing, so they are for use once
    // Open has set up the kitchen.
    static CookingTool& Fryer() { return Tool("Fryer 0"); }
    static DonutFryerFx& FryerFx() { return *Fryer().GetComponent<DonutFryerFx>(); }
    static CookingTool& Iron() { return Tool("Waffle Iron 0"); }
    static WaffleMakerFx& IronFx() { return *Iron().GetComponent<WaffleMakerFx>(); }
    static CoffeeDish& Cup(int index) { return *Kitchen().InSlot<CoffeeMaker>(3)->Dishes().at(index).As<CoffeeDish>(); }
    static CakeOven& Oven() { return *Kitchen().InSlot<CakeOven>(11); }
};

TEST_F(Bakery, ADonutBobsInTheOilWhileItFriesAndGoesOutWithChocolateAndStrawberries) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {DONUT_WITH_EVERYTHING});
    WaitForCustomers(1);

    game.Tap("Donut Slot");
    // The same donut is looked at again after it has left for the plate, when the fryer can no
    // longer be asked for it.
    const RawDonut& donut = *Fryer().currentFoodItem.As<RawDonut>();
    EXPECT_TRUE(donut.moveWithCurveOptimized->IsEnabled());
    EXPECT_TRUE(FryerFx().fryingBubbles->IsEmitting() && FryerFx().normalSmoke->IsEmitting());
    game.WaitUntil([] { return !Fryer().isCooking; });
    EXPECT_TRUE(donut.moveWithCurveOptimized->IsEnabled()) << "it goes on bobbing until it is taken";

    game.Tap("Fryer 0");
    ASSERT_EQ(DishOn("Donut Plate 0"), "Donut");
    EXPECT_FALSE(donut.moveWithCurveOptimized->IsEnabled());
    // Both effects must have stopped; one still running fails this.
    EXPECT_FALSE(FryerFx().fryingBubbles->IsEmitting() || FryerFx().normalSmoke->IsEmitting());

    // The strawberries go on first, yet the dish is named with chocolate first: its name does not
    // depend on the order of the taps.
    game.Tap("Strawberry Slot");
    game.Tap("Chocolate Slot");
    EXPECT_EQ(DishOn("Donut Plate 0"), "Donut Chocolate Strawberry");
    TapOnce("Donut Plate 0");
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
}

TEST_F(Bakery, TheWaffleIronShutsOnTheBatterAndOpensSteamingWhenTheWaffleIsDone) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {WAFFLE_WITH_EVERYTHING});
    WaitForCustomers(1);
    // The renderer stays the same throughout and only its sprite changes, so one reference serves
    // for the whole test.
    const SpriteRenderer& lid = *IronFx().ovenDoorSpriteRenderer;
    EXPECT_EQ(lid.sprite, IronFx().doorOpenSprite);

    game.Tap("Waffle Batter Slot");
    EXPECT_EQ(lid.sprite, IronFx().doorClosedSprite);
    // The lid covers the batter only if its order is strictly higher than that of the group that
    // the batter is drawn in.
    EXPECT_GT(lid.sortingOrder, Iron().currentFoodItem.As<FoodItem>()->sortingGroup->sortingOrder)
        << "the lid hides the batter";
    EXPECT_FALSE(IronFx().ovenCookingSmoke->IsEmitting()) << "not a wisp while it bakes";
    // Done and burnt are separate states. The waffle is left in the iron here, so that it can go
    // on to burn.
    game.WaitUntil([] { return !Iron().isCooking; });
    EXPECT_EQ(lid.sprite, IronFx().doorOpenSprite);
    EXPECT_TRUE(IronFx().ovenCookingSmoke->IsEmitting());

    // Left to burn, it smokes black with its lid open.
    game.WaitUntil([] { return Iron().isBurned; });
    EXPECT_EQ(lid.sprite, IronFx().doorOpenSprite);
    EXPECT_TRUE(IronFx().ovenBurningSmoke->IsEmitting());
    EXPECT_FALSE(IronFx().ovenCookingSmoke->IsEmitting());
    game.Tap("Waffle Iron 0");
    game.Tap("Waffle Iron 0");
    EXPECT_TRUE(Iron().isEmpty) << "a double tap throws it away";
    EXPECT_FALSE(IronFx().ovenBurningSmoke->IsEmitting());

    // The iron that was just cleared is used again, which shows that nothing of the burnt state
    // stays behind.
    game.Tap("Waffle Batter Slot");
    game.WaitUntil([] { return !Iron().isCooking; });
    TapOnce("Waffle Iron 0");
    game.Tap("Cream Slot");
    game.Tap("Berries Slot");
    EXPECT_EQ(DishOn("Waffle Plate 0"), "Waffle Berries Cream");
    TapOnce("Waffle Plate 0");
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
}

TEST_F(Bakery, CoffeeDripsIntoItsCupWhileItBrewsAndSteamsOnceItIsReady) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {COFFEE, COFFEE});
    // Nothing is tapped: the cups start by themselves, and two frames are enough for their effects
    // to show.
    game.Frames(2);
    EXPECT_TRUE(Cup(0).coffeeMakerFX->droppingCoffee->IsEmitting());
    EXPECT_TRUE(Cup(0).pouring->IsActive());
    EXPECT_FALSE(Cup(0).coffeeMakerFX->coffeeSmoke->IsEmitting());
    EXPECT_EQ(game.TimesPlayed("pour-soda"), 3) << "every place pours its own";

    game.WaitUntil([] { return Cup(0).IsReady(); });
    EXPECT_FALSE(Cup(0).coffeeMakerFX->droppingCoffee->IsEmitting());
    EXPECT_TRUE(Cup(0).coffeeMakerFX->coffeeSmoke->IsEmitting());
    EXPECT_FALSE(Cup(0).pouring->IsActive());

    WaitForCustomers(1);
    game.Tap("Coffee Row");
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
    // The tap was on the row, and it is cup 0 that starts again, so that is the cup that was
    // served.
    EXPECT_TRUE(Cup(0).coffeeMakerFX->droppingCoffee->IsEmitting()) << "the next cup brews at once";
}

TEST_F(Bakery, TheIronAndTheCoffeeMachineWorkThePartsThatTheirFieldsName) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {COFFEE});
    // The field names another lid from here on. An iron that reached its old lid by some other way
    // would leave this one's sprite unchanged.
    const Ref<SpriteRenderer> lid = StandIn(IronFx().ovenDoorSpriteRenderer, IronFx(), "Other Lid");
    game.Tap("Waffle Batter Slot");
    EXPECT_EQ(lid->sprite, IronFx().doorClosedSprite);
    game.WaitUntil([] { return !Iron().isCooking; });
    EXPECT_EQ(lid->sprite, IronFx().doorOpenSprite);

    CoffeeMakerFX& coffee = *Cup(0).coffeeMakerFX;
    // The first brew may have begun with the old drip, so the new one is checked only on the brew
    // after the serve. The steam starts when a cup is ready and can be checked on the first.
    const Ref<ParticleEffect> drip = StandIn(coffee.droppingCoffee, coffee, "Other Drip");
    const Ref<ParticleEffect> steam = StandIn(coffee.coffeeSmoke, coffee, "Other Steam");
    game.WaitUntil([] { return Cup(0).IsReady(); });
    EXPECT_TRUE(steam->IsEmitting());
    WaitForCustomers(1);
    game.Tap("Coffee Row");
    // The two checks below are about the next brew, which begins only if this cup was served.
    ASSERT_EQ(GamePlayManager::instance->dishServed, 1);
    EXPECT_TRUE(drip->IsEmitting());
    EXPECT_FALSE(steam->IsEmitting());
}

TEST_F(Bakery, TheCakeOvenBakesBehindItsShutDoorAndFillsEveryPlateWithASlice) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {CAKE, CAKE});
    WaitForCustomers(1);
    // A batch that had started by itself would make the checks after the tap meaningless.
    ASSERT_FALSE(Oven().isCooking) << "it waits to be tapped";

    game.Tap("Cake Oven Slot");
    EXPECT_EQ(Oven().door->sprite, Oven().doorCloseSprite);
    EXPECT_TRUE(Oven().cake->Object().IsActive() && Oven().freezeEffect->Object().IsActive());
    game.WaitUntil([] { return !Oven().isCooking; });
    EXPECT_EQ(Oven().door->sprite, Oven().doorOpenSprite);
    EXPECT_FALSE(Oven().cake->Object().IsActive());
    // The count comes first: the loop would pass on an empty list, and the tap on plate 2 needs a
    // third plate.
    ASSERT_EQ(Oven().Dishes().size(), 3u);
    for (const Ref<BatchDish>& plate : Oven().Dishes()) {
        ASSERT_FALSE(plate->isEmpty);
        EXPECT_TRUE(plate->foodItem->thisPlate) << "a slice stands on a plate of its own";
    }

    // The last plate is tapped and not the first, so that a station which always served from its
    // first full plate would be caught.
    game.Tap("Cake Plate 2");
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
    EXPECT_TRUE(Oven().Dishes().at(2)->isEmpty) << "a plate serves its own slice";
}

}  // namespace
