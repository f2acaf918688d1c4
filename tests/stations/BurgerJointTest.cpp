/*
 * Plays shifts at the burger joint and checks both the cooking and the look of what is cooked. A
 * burger is built on its plate: the buns come first, the patty from the griddle opens them, and
 * each topping then changes the dish's name and mostly the height of the top bun. Two tests
 * compare burgers with one another, once those made against those ordered and once the toppings
 * within the customers' bubbles, and so go through all eight recipes. The others follow the
 * griddle, the grill, the juice glasses and the counter's stock through their states.
 */
#include <map>

#include "engine/animation/ParticleEffect.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/tint/ColorLerpWithMainParent.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/Recipe.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/customers/Customer.h"
#include "play/kitchen/FoodManager.h"
#include "play/kitchen/Ingredient.h"
#include "play/shift/GamePlayManager.h"
#include "stations/burger/Burger.h"
#include "stations/chickenleg/ChickenLeg.h"
#include "stations/grapejuice/GrapeJuice.h"
#include "support/KitchenTest.h"
#include "support/Painting.h"

namespace {

/// The burger joint's levels come after the old city's ninety and the spice coast's hundred; at its last, all is open.
constexpr int LEVEL = 90 + 100 + 30;
constexpr OrderItem BURGER{0, 0};
// The burger's recipes run from 0 to 7, and 7 is the one served below with veggies, sauce and
// cheese.
constexpr OrderItem LOADED_BURGER{0, 7};
constexpr OrderItem GRAPE_JUICE{1, 0};
constexpr OrderItem CHICKEN_WITH_BOTH{2, 3};
/// How far the top bun rises for each ingredient, in the burger's own units.
constexpr float BUN_STEP = 0.08f;

class BurgerJoint : public KitchenTest {
protected:
    static PattyFryerCookingToolFX& GriddleFx() { return *Tool("Griddle 0").toolFX.As<PattyFryerCookingToolFX>(); }
    static ChickenLegCookingToolFX& GrillFx() { return *Tool("Grill 0").toolFX.As<ChickenLegCookingToolFX>(); }
    static GrapeJuiceDispenser& Juicer() { return *Kitchen().InSlot<GrapeJuiceDispenser>(4); }
    static GrapeJuiceDish& Glass(int index) { return *Juicer().Dishes().at(index).As<GrapeJuiceDish>(); }
    // The tool must have a patty or another Filling on it, as the result of the cast is used
    // unchecked.
    static bool IsFlashing(const CookingTool& tool) {
        return tool.currentFoodItem.As<Filling>()->burnEffect->IsEnabled();
    }
    static int Served() { return GamePlayManager::instance->dishServed; }
    /// The burner's ring of flames under a griddle.
    static bool IsLit(std::string_view griddle) { return Tool(griddle).Object().Search("Flames")->IsActive(); }
    // The burger must have its patty already: until then it is shown closed and has no top part to
    // measure.
    static float BunHeight(const Ref<FoodItem>& burger) { return burger.As<Burger>()->topPart->LocalPosition().y; }
};

TEST_F(BurgerJoint, ABurgerOpensAtItsPattyAndStacksItsToppingsUnderTheTopBun) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {LOADED_BURGER});
    WaitForCustomers(1);

    game.Tap("Buns Slot");
    // The burger stays the same object while the patty and the toppings go in, so this one
    // reference serves to the end of the test.
    const Ref<Burger> burger = Station<ServingPlate>("Plate 0").currentFoodItem.As<Burger>();
    ASSERT_TRUE(burger);
    EXPECT_EQ(burger->spriteRenderer->sprite, burger->plateCloseBurgerSprites.at(1));
    // Closed buns are a single picture. The top becomes a part of its own only when the patty goes
    // in.
    EXPECT_FALSE(burger->topPart);

    EXPECT_FALSE(IsLit("Griddle 0") || IsLit("Griddle 1")) << "no burner burns under an empty griddle";
    game.Tap("Patties Slot");
    EXPECT_TRUE(GriddleFx().sparks->IsPlaying() && GriddleFx().cookingSmoke->IsPlaying());
    EXPECT_TRUE(IsLit("Griddle 0"));
    EXPECT_FALSE(IsLit("Griddle 1"));
    game.WaitUntil([] { return !Tool("Griddle 0").isCooking; });
    EXPECT_TRUE(IsFlashing(Tool("Griddle 0"))) << "a cooked patty warns that it will burn";
    EXPECT_TRUE(IsLit("Griddle 0")) << "a cooked patty stays hot until it is taken";
    TapOnce("Griddle 0");
    EXPECT_TRUE(Tool("Griddle 0").isEmpty);
    EXPECT_FALSE(GriddleFx().sparks->IsEmitting() || GriddleFx().cookingSmoke->IsEmitting());
    EXPECT_FALSE(IsLit("Griddle 0"));
    ASSERT_EQ(DishOn("Plate 0"), "Burger Patty");
    ASSERT_TRUE(burger->topPart);
    // The closed picture has given way to the bottom bun alone, now that the top is drawn apart.
    EXPECT_EQ(burger->spriteRenderer->sprite, burger->burgerBases.at(1));

    for (const char* topping : {"Veggies Slot", "Sauce Slot", "Cheese Slot"}) TapOnce(topping);
    // The top bun takes a while to rise, and its height is right only once it has come to rest.
    game.Wait(1);
    EXPECT_EQ(DishOn("Plate 0"), "Burger Cheese Patty Sauce Veggies");
    // Patty, veggies and sauce lift the bun one step each and the cheese none: 3 * 0.08 = 0.24.
    EXPECT_NEAR(burger->topPart->LocalPosition().y, 3 * BUN_STEP, 1e-4f) << "the first cheese slice lifts nothing";
    TapOnce("Plate 0");
    EXPECT_EQ(Served(), 1);
}

TEST_F(BurgerJoint, APattyThatNoBurgerTakesWaitsOnItsGriddleUntilItBurns) {
    Open({.level = LEVEL}, {LOADED_BURGER});
    game.Tap("Patties Slot");
    game.WaitUntil([] { return !Tool("Griddle 0").isCooking; });
    // No buns were laid out, so the patty has nowhere to go and the tap must leave it where it is.
    TapOnce("Griddle 0");
    EXPECT_FALSE(Tool("Griddle 0").isEmpty) << "there is no burger to take it";

    game.WaitUntil([] { return Tool("Griddle 0").isBurned; });
    EXPECT_TRUE(GriddleFx().burnSmoke->IsPlaying());
    EXPECT_FALSE(GriddleFx().sparks->IsEmitting());
    EXPECT_FALSE(IsLit("Griddle 0")) << "the burner goes out under a burnt patty";
    // The flashing warns of burning, so it ends once the patty is burnt.
    EXPECT_FALSE(IsFlashing(Tool("Griddle 0")));
    // A single tap takes a patty to a burger; a double tap throws it away, and the smoke has to go
    // with it.
    game.DoubleTap("Griddle 0");
    EXPECT_TRUE(Tool("Griddle 0").isEmpty);
    EXPECT_FALSE(GriddleFx().burnSmoke->IsEmitting());
}

TEST_F(BurgerJoint, TheGriddleSmokesAndSparksThroughThePartsThatItsFieldsName) {
    Open({.level = LEVEL}, {LOADED_BURGER});
    PattyFryerCookingToolFX& fx = GriddleFx();
    // The parts are exchanged before any patty is on, so that the griddle's first start already
    // has to use the new ones.
    const Ref<ParticleEffect> smoke = StandIn(fx.cookingSmoke, fx, "Other Smoke");
    const Ref<ParticleEffect> sparks = StandIn(fx.sparks, fx, "Other Sparks");
    game.Tap("Patties Slot");
    EXPECT_TRUE(smoke->IsEmitting() && sparks->IsEmitting());
    game.WaitUntil([] { return !Tool("Griddle 0").isCooking; });
    EXPECT_TRUE(smoke->IsEmitting() && sparks->IsEmitting()) << "until the patty is taken";
    // The patty was never taken, so it burns, and that is what must stop both effects.
    game.WaitUntil([] { return Tool("Griddle 0").isBurned; });
    EXPECT_FALSE(smoke->IsEmitting() || sparks->IsEmitting());
}

TEST_F(BurgerJoint, EveryBurgerInAnOrderLooksLikeTheOneThatThePlayerMakes) {
    // From an ingredient's class to the slot that adds it. The patty is not listed, because each
    // round puts it on by itself before the toppings.
    const std::map<std::string, std::string> slots{
        {"CheeseSlice", "Cheese Slot"}, {"Veggies", "Veggies Slot"}, {"Sauce", "Sauce Slot"}};
    // Nobody wants a burger, so that each goes to the dustbin.
    Open({.level = LEVEL}, {GRAPE_JUICE});
    const std::vector<Ref<Recipe>>& recipes = FoodManager::instance->GetFood(BURGER.foodID)->recipes;
    // The loop runs over however many recipes there are, so the count is checked first; with none,
    // it would compare nothing and pass.
    ASSERT_EQ(recipes.size(), 8u);
    for (int recipe = 0; recipe < std::ssize(recipes); ++recipe) {
        TapOnce("Buns Slot");
        // The buns have to be on the plate before the patty is tapped off the griddle, or nothing
        // would take it.
        TapOnce("Patties Slot");
        game.WaitUntil([] { return !Tool("Griddle 0").isCooking; });
        TapOnce("Griddle 0");
        for (const Ref<Ingredient>& kind : recipes.at(recipe)->ingredients) {
            if (slots.contains(kind->ClassName())) TapOnce(slots.at(kind->ClassName()));
        }
        game.Wait(1);
        const Ref<FoodItem> made = Station<ServingPlate>("Plate 0").currentFoodItem;
        // This is the burger as an order would show it, made beside the one on the plate and put
        // away again below.
        const Ref<FoodItem> ordered = FoodManager::instance->GetDish({BURGER.foodID, recipe});
        // Heights can be compared only between burgers of the same kind, so a differing name ends
        // the test.
        ASSERT_EQ(made->foodItemName, ordered->foodItemName);
        EXPECT_NEAR(BunHeight(ordered), BunHeight(made), 1e-4f) << ordered->foodItemName;
        ordered->DeSpawnSelf();
        game.DoubleTap("Plate 0");
        // The next round builds on this plate and reads it again, so a burger left behind would
        // spoil every later comparison.
        ASSERT_EQ(DishOn("Plate 0"), "");
    }
}

TEST_F(BurgerJoint, EveryToppingOfAnOrderedBurgerShowsInItsBubbleOnTheSmallestScreen) {
    // What tells one burger from another in a bubble is that each of its toppings shows: under the others, a topping
    // must still paint a third of what it paints on a burger of its own.
    game.options.window = {1024, 768};
    PreparedPlayer{.level = LEVEL, .knowsEverything = true}.EnterShift(game, [](LevelConfig& shift) {
        shift.levelTarget = LevelTarget::COINS;
        shift.mainConstraint = MainConstraint::CUSTOMERS;
        shift.specialConstraint = SpecialConstraint::NO_CONSTRAINT;
        shift.constraintValue = 4;
        shift.isDynamic = false;
        shift.orders.clear();
        // The recipes are ordered in pairs, 0 and 1, 2 and 3, 4 and 5, 6 and 7, so four customers
        // ask for each of the eight once.
        for (int recipe = 0; recipe < 8; recipe += 2) {
            shift.orders.push_back(Order{{OrderItem{BURGER.foodID, recipe}, OrderItem{BURGER.foodID, recipe + 1}}});
        }
        // A long patience and a short gap between arrivals keep all four customers seated
        // together, as the count below goes over them in one pass.
        shift.customerWaitTime = 600;
        shift.nextCustomerTime = 0.5f;
    });
    WaitForCustomers(4);
    game.Wait(3);

    // One topping on one burger. It is alone when the burger has two ingredients, the patty and
    // this one.
    struct Shown {
        std::string topping, burger;
        long pixels;
        bool alone;
    };
    // Everything is measured before anything is compared, since the burger that shows a topping
    // alone may come after others that have it too.
    std::vector<Shown> shown;
    std::map<std::string, long> alone;
    for (const Ref<Customer>& customer : CustomersManager::instance->SeatedCustomers()) {
        for (const Ref<FoodItem>& burger : customer->foodOrderList) {
            for (const Ref<Ingredient>& topping : burger->ingredients) {
                // The patty is not a topping and is left out of the comparison.
                if (topping->ClassName() == "Patty") continue;
                const long pixels = std::ranges::count(PaintedBy(game, topping->Object()), true);
                shown.push_back({topping->ClassName(), burger->foodItemName, pixels, burger->ingredients.size() == 2});
                if (shown.back().alone) alone[topping->ClassName()] = pixels;
            }
        }
    }
    // 3 toppings on 4 burgers each make 12. A missing customer or burger would show here and not
    // pass unnoticed.
    ASSERT_EQ(shown.size(), 12u) << "each of three toppings is on four of the eight burgers";
    // The lookup below needs an entry for each topping.
    ASSERT_EQ(alone.size(), 3u);
    for (const Shown& it : shown) {
        // Multiplying by three avoids the rounding of a division: if a topping alone paints 300
        // pixels, 100 are enough and 99 are not, as 297 is below 300.
        EXPECT_GE(it.pixels * 3, alone.at(it.topping)) << it.topping << " hardly shows in " << it.burger;
    }
}

TEST_F(BurgerJoint, GrapeJuiceMixesInEveryGlassFromTheShiftsStartAndAgainAfterAServe) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {GRAPE_JUICE});
    // No glass is tapped; one frame into the shift all three must be mixing.
    game.Frames(1);
    for (int glass = 0; glass < 3; ++glass) {
        EXPECT_TRUE(Glass(glass).isCooking);
        EXPECT_TRUE(Glass(glass).mixtureSpritesheet->IsActive());
    }
    game.WaitUntil([] { return Glass(2).IsReady(); });
    EXPECT_FALSE(Glass(0).mixtureSpritesheet->IsActive());
    // One pour for each of the three glasses, counted before the serve sets one of them brewing
    // again.
    EXPECT_EQ(game.TimesPlayed("pour-soda"), 3);

    WaitForCustomers(1);
    game.Tap("Juice Row");
    EXPECT_EQ(Served(), 1);
    EXPECT_TRUE(Glass(0).isCooking && Glass(0).mixtureSpritesheet->IsActive()) << "the served glass brews again";
    // Only the served glass starts over; its neighbour keeps the juice that it has.
    EXPECT_TRUE(Glass(1).IsReady());
}

TEST_F(BurgerJoint, AChickenLegSizzlesOnItsGrillAndGoesOutWithChutneyAndLime) {
    Open({.level = LEVEL}, {CHICKEN_WITH_BOTH});
    WaitForCustomers(1);

    game.Tap("Chicken Legs Slot");
    EXPECT_TRUE(GrillFx().chickenCookingBubbles->IsPlaying() && GrillFx().cookingSmoke->IsPlaying());
    game.WaitUntil([] { return !Tool("Grill 0").isCooking; });
    // Being done does not stop the sizzling; taking the leg off does, as the check after the tap
    // shows.
    EXPECT_TRUE(GrillFx().chickenCookingBubbles->IsEmitting()) << "a cooked leg sizzles on until it is taken";
    TapOnce("Grill 0");
    ASSERT_EQ(DishOn("Chicken Plate 0"), "Chicken Leg");
    EXPECT_FALSE(GrillFx().cookingSmoke->IsEmitting() || GrillFx().chickenCookingBubbles->IsEmitting());

    // The lime goes on before the chutney, but the dish is named the other way round, so the order
    // of the taps does not matter.
    TapOnce("Lime Slot");
    TapOnce("Chutney Slot");
    EXPECT_EQ(DishOn("Chicken Plate 0"), "Chicken Leg Chutney Lime");
    TapOnce("Chicken Plate 0");
    EXPECT_EQ(Served(), 1);
}

TEST_F(BurgerJoint, StockThatOpensAtTheLevelGrowsInToTheSizeThatTheCounterGivesIt) {
    // 220 - 29 = 191, the joint's first level after the 190 that come before it.
    Open({.level = LEVEL - 29}, {BURGER});
    // The slots grow in from another size, so they are measured only after the growth has had time
    // to end.
    game.Wait(2);
    // The size to reach is read from a newly loaded kitchen that has not been played, so the test
    // follows the content when a slot is resized there.
    const Ref<MainLoader> counter = LoadKitchenTemplate(*RestaurantManager::instance->HolderOf(2).configs.at(0));
    for (const char* slot : {"Buns Slot", "Patties Slot"}) {
        // The scales are compared exactly: the growth has to end on the given size, not just near
        // it.
        EXPECT_EQ(Kitchen().Object().Search(slot)->LocalScale(), counter->Object().Search(slot)->LocalScale()) << slot;
    }
}

}  // namespace
