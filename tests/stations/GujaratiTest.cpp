/*
 * Plays the four dishes of one restaurant at a level where all its stations are open: thepla from
 * a pan, khaman from an oven with a door, jalebis in batches and tea brewed cup by cup. The tests
 * work mostly through taps, then read the state of tools, plates and effects. Most of them depend
 * on timing, so waits are given as parts of a cook time or as conditions. Two run through burning
 * and boosters, where several stations have to behave alike.
 */
#include "engine/draw/SpriteRenderer.h"
#include "framework/tint/ColorLerpWithMainParent.h"
#include "play/boosters/BoostManager.h"
#include "play/kitchen/FoodCookAlphaAnimation.h"
#include "play/kitchen/FoodManager.h"
#include "play/shift/GamePlayManager.h"
#include "stations/jalebi/Jalebi.h"
#include "stations/jalebi/JalebiEffects.h"
#include "stations/khaman/Khaman.h"
#include "stations/tea/Tea.h"
#include "stations/thepla/Thepla.h"
#include "support/KitchenTest.h"

namespace {

/// The level at which the last station opens.
constexpr int LEVEL = 50;
constexpr OrderItem TEA{0, 0};
// The second number picks the recipe. Here 3 is the one whose price a thepla reaches with chutney,
// dahi and achar on it.
constexpr OrderItem FULL_THEPLA{1, 3};
constexpr OrderItem FULL_KHAMAN{2, 3};
constexpr OrderItem JALEBI{3, 0};

class GujaratiKitchen : public KitchenTest {
protected:
    static int Served() { return GamePlayManager::instance->dishServed; }
    static int PriceOf(OrderItem dish) { return FoodManager::instance->GetFoodCost(dish.foodID, dish.reciepeIndex); }
    // Needs a plate with food on it, as the pointer is followed unchecked. DishOn is the one to
    // ask about a plate that may be empty, since it answers with an empty name.
    static FoodItem& FoodOn(std::string_view plate) { return *Station<ServingPlate>(plate).currentFoodItem; }
    static KhamanCookingToolFx& Oven() { return Station<KhamanCookingToolFx>("Oven 0"); }
    // The door has no state of its own to ask, so its picture is compared.
    static bool IsDoorOpen() { return Oven().ovenDoorSpriteRenderer->sprite == Oven().doorOpenSprite; }
    static JalebiMaker& Maker() { return *Kitchen().InSlot<JalebiMaker>(10); }
    // Counts the empty places, whatever the name suggests: 0 means that the row is full.
    static int EmptyJalebiDishes() { return Maker().jalebiDishHandler->GetNoEmptyDishes(); }

    void Cook(std::string_view container, std::string_view tool) {
        game.Tap(container);
        game.WaitUntil([tool] { return !Tool(tool).isCooking; });
    }
};

TEST_F(GujaratiKitchen, ATheplaBrownsInThePanAndTakesOnlyItsOwnToppings) {
    Open({.level = LEVEL}, {FULL_THEPLA});
    WaitForCustomers(1);

    game.Tap("Thepla Slot");
    // The raw dough is a picture of its own that fades out while the thepla cooks.
    const SpriteRenderer& dough = *Station<Thepla>("Thepla").foodCookAlphaAnimation->spriteRenderer;
    EXPECT_GT(dough.color.a, 0.9f);
    // Looks 0.3 seconds before the end, when the dough is almost gone. The next wait of 0.5 ends
    // 0.2 seconds after it, when the dough is switched off altogether.
    game.Wait(Tool("Pan 0").cookTime - 0.3f);
    EXPECT_LT(dough.color.a, 0.2f);
    game.Wait(0.5f);
    EXPECT_FALSE(dough.Object().IsActive());

    game.Tap("Pan 0");
    EXPECT_FALSE(FoodOn("Thepla Plate 0").thisPlate->IsActive()) << "the thali stands in for it";
    // Mirch is no topping of a thepla. The tap on the plate at the end is an attempt to serve that
    // must fail, because achar is still missing.
    for (const char* tap : {"Chutney Slot", "Mirch Slot", "Dahi Slot", "Thepla Plate 0"}) game.Tap(tap);
    EXPECT_EQ(DishOn("Thepla Plate 0"), "Thepla Dahi") << "nobody wants it without achar";

    game.Tap("Achar Slot");
    // The price is exactly that of the full recipe, so the tap on the Mirch Slot added nothing.
    EXPECT_EQ(FoodOn("Thepla Plate 0").dishCost, PriceOf(FULL_THEPLA));
    TapOnce("Thepla Plate 0");
    game.WaitUntil([] { return Served() == 1; });
}

TEST_F(GujaratiKitchen, AKhamanCooksBehindTheDoorAndWaitsThereForAFreePlate) {
    Open({.level = LEVEL}, {FULL_KHAMAN});
    WaitForCustomers(1);

    game.Tap("Khaman Slot");
    // A tap during cooking must neither open the door nor take the khaman out.
    game.Tap("Oven 0");
    EXPECT_FALSE(IsDoorOpen());
    EXPECT_TRUE(Oven().objectGreenLight->IsActive());
    game.WaitUntil([] { return !Tool("Oven 0").isCooking; });
    game.Tap("Oven 0");
    EXPECT_TRUE(IsDoorOpen());
    EXPECT_FALSE(Oven().objectRedLight->IsActive());
    EXPECT_TRUE(FoodOn("Khaman Plate 0").thisPlate->IsActive());

    // A second khaman is cooked while the first still lies on the single plate, so the tap that
    // follows finds no place for it.
    Cook("Khaman Slot", "Oven 0");
    game.Tap("Oven 0");
    EXPECT_FALSE(IsDoorOpen()) << "the only plate is taken";
    EXPECT_TRUE(Oven().objectRedLight->IsActive() && Oven().redLightEffect->IsActive());

    for (const char* tap : {"Mirch Slot", "Achar Slot", "Chutney Slot"}) game.Tap(tap);
    EXPECT_EQ(FoodOn("Khaman Plate 0").dishCost, PriceOf(FULL_KHAMAN));
    game.Tap("Khaman Plate 0");
    game.WaitUntil([] { return Served() == 1; });
}

TEST_F(GujaratiKitchen, TheOvenShutsAndOpensTheDoorThatItsFieldNames) {
    Open({.level = LEVEL}, {FULL_KHAMAN});
    // Puts another renderer into the field, so that an oven that looked its door up in some other
    // way would leave this one untouched.
    const Ref<SpriteRenderer> door = StandIn(Oven().ovenDoorSpriteRenderer, Oven(), "Other Door");
    game.Tap("Khaman Slot");
    EXPECT_EQ(door->sprite, Oven().doorClosedSprite);
    game.WaitUntil([] { return !Tool("Oven 0").isCooking; });
    EXPECT_EQ(door->sprite, Oven().doorClosedSprite) << "the red lamp is on instead";
    game.Tap("Oven 0");
    EXPECT_EQ(door->sprite, Oven().doorOpenSprite);
}

TEST_F(GujaratiKitchen, BurntFoodSmokesUntilItIsThrownAwayAndLeavesNoTraceOnTheNext) {
    struct Case {
        std::string container, tool, plate, dish;
        // The two tools keep their smoke in effect classes and fields of different names, so the
        // case holds the particle effect itself.
        Ref<ParticleEffect> smoke;
    };
    Open({.level = LEVEL}, {TEA});
    for (const Case& c : {
             Case{"Thepla Slot", "Pan 0", "Thepla Plate 0", "Thepla", Station<TheplaCookingToolFx>("Pan 0").burnSmoke},
             Case{"Khaman Slot", "Oven 0", "Khaman Plate 0", "Khaman", Oven().ovenOpenBurntSmoke},
         }) {
        SCOPED_TRACE(c.dish);
        game.Tap(c.container);
        game.WaitUntil([&] { return Tool(c.tool).isBurned; });
        TapOnce(c.tool);
        // A single tap on burnt food does not move it to the plate, and the smoke goes on.
        EXPECT_EQ(DishOn(c.plate), "");
        EXPECT_TRUE(c.smoke->IsEmitting());

        game.Wait(0.25f);
        // A double tap throws the food away, which empties the tool and has to stop the smoke.
        game.DoubleTap(c.tool);
        EXPECT_TRUE(Tool(c.tool).isEmpty);
        EXPECT_FALSE(c.smoke->IsEmitting());

        // Cooks the same food on the same tool again. Anything that the burnt one left behind
        // would show on this one, such as a burn effect that is still enabled.
        Cook(c.container, c.tool);
        game.Tap(c.tool);
        EXPECT_EQ(DishOn(c.plate), c.dish);
        EXPECT_FALSE(static_cast<StandardDish&>(FoodOn(c.plate)).burnEffect->IsEnabled());
        game.DoubleTap(c.plate);
        EXPECT_EQ(DishOn(c.plate), "");
    }
}

TEST_F(GujaratiKitchen, JalebisArePipedOnATapAndFillThePlacesThatAreEmptyAtTheEnd) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {JALEBI});
    WaitForCustomers(2);
    // Unlike the cola row, an empty jalebi row does not start a batch when tapped; the pan does.
    game.Tap("Jalebi Row");
    EXPECT_FALSE(Maker().isCooking);
    const auto fill = [](std::string_view spiral) { return Station<Material>(spiral).GetFloat(Material::FILL); };

    // The second batch finds the spirals whole from the first.
    for (const int batch : {1, 2}) {
        game.Tap("Jalebi Pan Slot");
        // At 0.4 of the cook time the first spiral is complete and the third has not begun, so the
        // spirals are drawn one after another. In the second batch this also shows that they were
        // emptied first.
        game.Wait(Maker().cookTime * 0.4f);
        EXPECT_EQ(fill("Spiral 0"), 1);
        EXPECT_EQ(fill("Spiral 2"), 0);
        // Taps the pan in mid-batch. Had that started the batch again, the remaining 0.6 plus 0.2
        // seconds would be too short to finish it.
        game.Tap("Jalebi Pan Slot");
        // The second batch starts with a full row, and one place is emptied while it runs. That
        // place is filled at the end, so the empty ones are counted then and not at the start.
        if (batch == 2) game.Tap("Jalebi Row");
        EXPECT_EQ(EmptyJalebiDishes(), batch == 1 ? 3 : 1);

        game.Wait(Maker().cookTime * 0.6f + 0.2f);
        EXPECT_EQ(EmptyJalebiDishes(), 0) << "the second tap did not start the batch again";
        EXPECT_FALSE(Maker().jalebiCookingToolFx->fryingJalebi->IsActive());
        EXPECT_FALSE(Station<ParticleEffect>("Drops").IsEmitting());
    }
    EXPECT_EQ(Served(), 1);
    EXPECT_GE(GamePlayManager::instance->coinsEarned, PriceOf(JALEBI));
}

TEST_F(GujaratiKitchen, EachCupOfTeaBrewsByItselfAndABrewingOneIsPassedOver) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {TEA});
    const auto& cups = Kitchen().InSlot<TeaDispenser>(11)->teaDishes;
    WaitForCustomers(3);
    game.WaitUntil([&] { return cups.at(1)->IsReady(); });
    // A finished cup smokes until it is served.
    EXPECT_TRUE(cups.at(0)->teaSmoke->IsEmitting());

    game.Tap("Tea Row");
    // Serving the first cup starts it brewing again at once, while its neighbour stays ready.
    EXPECT_FALSE(cups.at(0)->IsReady() || cups.at(0)->teaSmoke->IsEmitting());
    EXPECT_TRUE(cups.at(1)->IsReady());
    EXPECT_FALSE(cups.at(1)->pouring->IsActive());
    // The height of this object is the level of the tea. It starts near 0 and stands at about a
    // half after half the cook time.
    const SceneObject& tea = *cups.at(0)->pouring->Find("Drink");
    EXPECT_LT(tea.LocalScale().y, 0.2f) << "the second cup starts empty again";
    game.Wait(cups.at(0)->Holder().cookTime / 2);
    EXPECT_NEAR(tea.LocalScale().y, 0.5f, 0.1f);
    // The first of these taps passes over the brewing cup and serves the second one. The next tap
    // finds both brewing and does nothing, so three taps on the row make two serves.
    TapOnce("Tea Row");
    TapOnce("Tea Row");
    game.WaitUntil([&] { return cups.at(0)->IsReady(); });
    EXPECT_EQ(Served(), 2);
    EXPECT_FALSE(cups.at(1)->IsReady());
}

TEST_F(GujaratiKitchen, BoostersCookAtOnceAndNothingBurnsOrGoesToSomeoneWhoDidNotAsk) {
    PreparedPlayer{.level = LEVEL, .knowsEverything = true}.Launch(game);
    // Both boosts are switched on before the shift starts, so they hold from its first moment.
    BoostManager::instance->ActivateInstantCook();
    BoostManager::instance->ActivateNoBurnBoost();
    PreparedPlayer::StartShift(game, LEVEL, EveryoneOrders({FULL_THEPLA}));

    for (const char* tap : {"Thepla Slot", "Khaman Slot", "Jalebi Pan Slot"}) game.Tap(tap);
    // Two frames are enough for the thepla and the khaman to be done.
    game.Frames(2);
    EXPECT_FALSE(Station<Thepla>("Thepla").foodCookAlphaAnimation->Object().IsActive());
    EXPECT_TRUE(Oven().redLightEffect->IsActive());
    EXPECT_TRUE(Maker().isCooking) << "jalebis still take a tenth of a second";
    game.Wait(0.15f);
    EXPECT_EQ(EmptyJalebiDishes(), 0);

    // Long enough for food left on a tool to burn if the boost did not prevent it.
    game.Wait(25);
    // Everyone ordered a thepla, so double taps on the other rows must neither serve nor throw
    // away what stands there.
    game.DoubleTap("Jalebi Row");
    game.DoubleTap("Tea Row");
    EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, 0);
    EXPECT_EQ(EmptyJalebiDishes(), 0);
    EXPECT_TRUE(Kitchen().InSlot<TeaDispenser>(11)->teaDishes.at(0)->IsReady());
}

}  // namespace
