/*
 * Plays the shake, ice cream, cotton candy and cherry juice stations of one restaurant through
 * taps and game time, and checks what is shown, heard, charged and served. Two records describe
 * the mixers, so that one loop can put both through the same steps. A test opens a kitchen with
 * chosen orders, taps scene objects by name, lets time pass, then reads the state straight from
 * the station components. The order of taps and waits matters, since it decides whether a dish is
 * brewing, done or burnt when it is touched. The final test leaves play aside and checks where the
 * content lives and what the content check reports.
 */
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/ItemAnimation.h"
#include "framework/motion/RandomMotion.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/boosters/BoostManager.h"
#include "play/kitchen/CookTimer.h"
#include "play/shift/GamePlayManager.h"
#include "stations/cherryjuice/CherryJuice.h"
#include "stations/cottoncandy/CottonCandy.h"
#include "stations/icecream/IceCreamMakerFx.h"
#include "stations/milkshake/MilkShakeMakerFx.h"
#include "support/KitchenTest.h"

namespace {

/// Everything in the parlour is open.
constexpr int LEVEL = 82;
// The first number picks the dish and the second its variant: 0 is the plain one, 3 the one that
// carries both toppings of its line.
constexpr OrderItem PLAIN_SHAKE{0, 0};
constexpr OrderItem LOADED_SHAKE{0, 3};
constexpr OrderItem LOADED_ICE_CREAM{1, 3};
constexpr OrderItem COTTON_CANDY{2, 0};
constexpr OrderItem CHERRY_JUICE{3, 0};

// The strings are names of scene objects and of a sound, passed to taps and lookups as they stand.
// The toppings are the exception: their taps append " Slot", so "Cherry" becomes "Cherry Slot".
struct MixerLine {
    std::string container, mixer, plate, sound;
    std::vector<std::string> toppings;
    // Compared with the dish's cost once both toppings are on: 11 + 4 + 4 = 19 for the shake and
    // 12 + 4 + 4 = 20 for the ice cream.
    int priceWithToppings;
    // The first flag says whether the dish shows a plate object of its own on the stand, the
    // second whether its squeeze animation runs after a tap that serves nobody.
    bool hasOwnPlate, squeezesOnTap;
};

const MixerLine SHAKES{
    "Milk Slot", "Shake Maker 0", "Shake Plate 0", "mixer-loop-1", {"Waffle Stick", "Cherry"}, 11 + 4 + 4, true, false};
const MixerLine ICE_CREAMS{"Cream Slot",
                           "Ice Cream Maker 0",
                           "Cone Stand 0",
                           "mixer-loop-2",
                           {"Chocolate Syrup", "Candies"},
                           12 + 4 + 4,
                           false,
                           true};

class Parlour : public KitchenTest {
protected:
    // A tool holds its effects under a more general type, so these two cast to the concrete class
    // to reach fields such as the jar's colours or the cream's sprites.
    static MilkShakeMakerFx& Blender() { return *Tool(SHAKES.mixer).toolFX.As<MilkShakeMakerFx>(); }
    static IceCreamMakerFx& Churn() { return *Tool(ICE_CREAMS.mixer).toolFX.As<IceCreamMakerFx>(); }
    static CottonCandyMaker& CandyMaker() { return *Kitchen().InSlot<CottonCandyMaker>(10); }
    static CherryJuicer& Juicer() { return *Kitchen().InSlot<CherryJuicer>(11); }
    static int Served() { return GamePlayManager::instance->dishServed; }

    // Leaves the finished dish in the mixer. A caller that wants it on a plate has to tap the
    // mixer next; one that waits instead gets a burnt dish.
    void Mix(const MixerLine& line) {
        game.Tap(line.container);
        game.WaitUntil([&] { return !Tool(line.mixer).isCooking; });
    }

    void TapCandyMaker() { game.Tap(CandyMaker().Object()); }
};

TEST_F(Parlour, AMixedDishTakesItsOwnToppingsAndGoesToTheCustomer) {
    // Both orders ask for toppings, so a plain dish has no taker and the first tap on the plate
    // below must change nothing.
    Open({.level = LEVEL}, {LOADED_SHAKE, LOADED_ICE_CREAM});
    WaitForCustomers(1);
    int served = 0;
    for (const MixerLine& line : {SHAKES, ICE_CREAMS}) {
        SCOPED_TRACE(line.mixer);
        const ObjectShake& tremble = *Tool(line.mixer).toolFX.As<MixerFx>()->shakeAnimation;
        game.Tap(line.container);
        // Two taps too many while the mixer runs: the container must not start a second batch, and
        // the mixer must not hand over an unfinished dish. The sound count and the empty plate
        // show it.
        game.Tap(line.container);
        game.Tap(line.mixer);
        EXPECT_EQ(game.TimesPlayed(line.sound), 1) << "the only mixer is busy";
        EXPECT_EQ(DishOn(line.plate), "") << "it is not done yet";
        EXPECT_TRUE(tremble.IsEnabled());

        game.WaitUntil([&] { return !Tool(line.mixer).isCooking; });
        EXPECT_FALSE(tremble.IsEnabled());
        game.Tap(line.mixer);
        game.Wait(1);
        const FoodItem& dish = *Station<ServingPlate>(line.plate).currentFoodItem;
        EXPECT_TRUE(dish.spriteRenderer->IsEnabled());
        // A dish without a plate object leaves this reference null, which the test reads as false
        // before it asks whether the plate is active.
        EXPECT_EQ(dish.thisPlate && dish.thisPlate->IsActive(), line.hasOwnPlate);

        game.Tap(line.plate);
        EXPECT_EQ(Served(), served) << "nobody wants it plain";
        EXPECT_EQ(dish.squeezeAnimation->IsEnabled(), line.squeezesOnTap);

        // Offers the toppings of both lines to one dish. Had the shake taken the other line's two
        // as well, it would cost 19 + 4 + 4 = 27 and not 19.
        for (const MixerLine& any : {SHAKES, ICE_CREAMS}) {
            for (const std::string& topping : any.toppings) game.Tap(topping + " Slot");
        }
        EXPECT_EQ(dish.dishCost, line.priceWithToppings);
        TapOnce(line.plate);
        game.Wait(1);
        EXPECT_EQ(Served(), ++served);
    }
    // The mixers are cooking tools, but they sound their own loops in place of the common frying
    // sound.
    EXPECT_EQ(game.TimesPlayed("frying"), 0);
}

TEST_F(Parlour, WithThePlatesFullADishSpoilsAndOnlyADoubleTapClearsIt) {
    // Customers here want cotton candy alone, so shakes and ice creams pile up on their plates.
    Open({.level = LEVEL}, {COTTON_CANDY});
    for (const MixerLine& line : {SHAKES, ICE_CREAMS}) {
        SCOPED_TRACE(line.mixer);
        const CookingTool& mixer = Tool(line.mixer);
        const ParticleEffect& smoke = *mixer.toolFX.As<MixerFx>()->burnSmoke;
        // Three rounds are enough to fill the plates, so that the last dish has nowhere to go and
        // burns in the mixer.
        for (int dishes = 0; dishes < 3; ++dishes) {
            Mix(line);
            game.Tap(line.mixer);
        }
        game.WaitUntil([&] { return mixer.isBurned; });
        game.DoubleTap(line.plate);
        EXPECT_EQ(DishOn(line.plate), "");

        // A plate is free again by now, yet a single tap neither moves the burnt dish there nor
        // throws it away: the smoke goes on.
        TapOnce(line.mixer);
        EXPECT_EQ(DishOn(line.plate), "");
        EXPECT_TRUE(smoke.IsEmitting());
        // Keeps the single tap above apart from the double tap that follows.
        game.Wait(0.3f);
        game.DoubleTap(line.mixer);
        EXPECT_TRUE(mixer.isEmpty);
        EXPECT_FALSE(smoke.IsEmitting());
    }
    // Two double taps for each of the two lines, one on the plate and one on the mixer. A higher
    // count would mean that a single tap threw something away.
    EXPECT_EQ(game.TimesPlayed("dump-trash"), 4);
    EXPECT_TRUE(Churn().iceCreamGlassSprite->IsEnabled()) << "a new cone waits";
}

TEST_F(Parlour, TheJarStandsInForAShakeAndIsFreshAgainAfterASpoiltOne) {
    Open({.level = LEVEL}, {COTTON_CANDY});
    const SpriteRenderer& resting = *Blender().stillJuiceSprite;
    Mix(SHAKES);
    // Taken while the dish is still in the mixer, because the tool's current item is no longer
    // there to ask after the double tap. The copy itself lives on and can be handed out again, so
    // its renderer must be switched back on.
    const SpriteRenderer& glass = *Tool(SHAKES.mixer).currentFoodItem->spriteRenderer;
    game.WaitUntil([] { return Tool(SHAKES.mixer).isBurned; });
    EXPECT_EQ(resting.color, Blender().burntColor);
    EXPECT_FALSE(glass.IsEnabled());

    game.DoubleTap(SHAKES.mixer);
    EXPECT_FALSE(resting.Object().IsActive());
    EXPECT_TRUE(glass.IsEnabled()) << "an order bubble may get this copy next";

    // A second shake shows that the burnt colour does not stick to the jar.
    Mix(SHAKES);
    EXPECT_TRUE(resting.Object().IsActive());
    EXPECT_EQ(resting.color, Blender().normalColor);
}

TEST_F(Parlour, EachMixerSqueezesTheMachineThatItsFieldNamesAsItStartsAndAsItIsDone) {
    Open({.level = LEVEL}, {COTTON_CANDY});
    // Puts another machine into the field of each mixer's effects, so the test fails if the code
    // finds its machine in any way other than through that field.
    const Ref<ItemAnimation> churn = StandIn(Churn().machine, Churn(), "Other Churn");
    const Ref<ItemAnimation> blender = StandIn(Blender().itemAnimation, Blender(), "Other Blender");
    for (const auto& [line, machine] : {std::pair{SHAKES, blender}, {ICE_CREAMS, churn}}) {
        machine->SetEnabled(false);
        game.Tap(line.container);
        EXPECT_TRUE(machine->IsEnabled()) << line.mixer;
        // Switched off again, so that finding it on at the end proves a second start and not a
        // leftover of the first.
        machine->SetEnabled(false);
        game.WaitUntil([&] { return !Tool(line.mixer).isCooking; });
        EXPECT_TRUE(machine->IsEnabled()) << line.mixer << " is done";
    }
}

TEST_F(Parlour, TheHopperHoldsTheFlavourOfTheRawCreamAndNotOfTheMachine) {
    // The two upgrades differ on purpose: if the colour followed the machine, index 1 would be
    // picked and not index 2.
    Open({.level = LEVEL, .upgrades = {{"rawC", 2}, {"iceCreamMaker", 1}}}, {COTTON_CANDY});
    EXPECT_EQ(Churn().stillCream->GetComponent<SpriteRenderer>()->color, Churn().iceCreamColors.at(2));
    EXPECT_EQ(Churn().waveCream->GetComponent<SpriteRenderer>()->color, Churn().iceCreamColors.at(2));
    EXPECT_EQ(Churn().lineMaterial->sprite->name, "ice-cream/cream-thread-2");
}

TEST_F(Parlour, ABatchOfCottonCandyFillsTheStandsThatAreEmptyAtItsEnd) {
    Open({.level = LEVEL, .upgrades = {{"cottonCandyMaker", 1}, {"cottonCandy", 2}}}, {COTTON_CANDY});
    const auto& stands = CandyMaker().cottonCandyDish;
    WaitForCustomers(1);
    game.Tap("Candy Stand 0");
    EXPECT_FALSE(CandyMaker().isCooking) << "it waits for a tap on the maker";

    TapCandyMaker();
    // The second tap falls into the running batch and must not start another, hence one sound.
    TapCandyMaker();
    EXPECT_EQ(game.TimesPlayed("cotton-candy"), 1);
    EXPECT_TRUE(game.IsVisible("Tuft"));
    game.WaitUntil([] { return !CandyMaker().isCooking; });
    EXPECT_FALSE(game.IsVisible("Tuft"));
    const Ref<FoodItem> kept = stands[0]->foodItem;
    EXPECT_EQ(kept->dishCost, 14);

    // Starts a batch while the stands are still full. The double tap then serves from stand 1
    // during the cooking, so the batch finds that place empty at its end and fills it, while stand
    // 0 keeps the very item it had.
    TapCandyMaker();
    game.DoubleTap("Candy Stand 1");
    EXPECT_TRUE(stands[1]->isEmpty);
    game.WaitUntil([] { return !CandyMaker().isCooking; });
    EXPECT_EQ(Served(), 1);
    EXPECT_FALSE(stands[1]->isEmpty);
    EXPECT_EQ(stands[0]->foodItem.Get(), kept.Get());
}

TEST_F(Parlour, CherryJuiceBrewsByItselfAndTheJuicerMixesUntilTheLastGlassIsDone) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {CHERRY_JUICE});
    WaitForCustomers(2);
    game.WaitUntil([] { return !Juicer().mix->IsActive(); });

    game.Tap("Juice Row");
    game.Wait(2);
    game.Tap("Juice Row");
    game.Wait(1);
    game.Tap("Juice Row");
    game.WaitUntil([] { return Juicer().Dishes().front()->IsReady(); });
    game.Wait(1);
    EXPECT_EQ(Served(), 2) << "the third tap found both glasses brewing";
    EXPECT_TRUE(Juicer().mix->IsActive());
    // The glasses were served two seconds apart, so they finish two seconds apart. One second
    // after the first is ready the second still brews and the mixer turns; at 1 + 1.5 = 2.5
    // seconds both are done and it rests.
    game.Wait(1.5f);
    EXPECT_FALSE(Juicer().mix->IsActive());
}

TEST_F(Parlour, BoostersFinishEverythingAtOnceAndWhatNobodyWantsStaysFresh) {
    PreparedPlayer{.level = LEVEL, .knowsEverything = true}.Launch(game);
    // The boosters are switched on before the shift starts, so they already hold for its first
    // batch.
    BoostManager::instance->ActivateInstantCook();
    BoostManager::instance->ActivateNoBurnBoost();
    PreparedPlayer::StartShift(game, LEVEL, EveryoneOrders({PLAIN_SHAKE}));

    game.Tap(SHAKES.container);
    game.Tap(ICE_CREAMS.container);
    TapCandyMaker();
    game.Frames(1);
    EXPECT_TRUE(Blender().stillJuiceSprite->Object().IsActive());
    EXPECT_TRUE(Churn().stillCream->IsActive());
    EXPECT_TRUE(CandyMaker().Dishes().front()->IsReady());

    game.Wait(25);
    game.DoubleTap("Candy Stand 0");
    game.DoubleTap("Juice Row");
    EXPECT_TRUE(CandyMaker().Dishes().front()->IsReady());
    // A glass that is served or thrown away is brewed anew with another pour, so a single pour
    // shows that the double tap left the juice where it was.
    EXPECT_EQ(game.TimesPlayed("pour-soda"), 1);
    for (const MixerLine& line : {SHAKES, ICE_CREAMS}) {
        EXPECT_FALSE(Tool(line.mixer).isBurned);
        EXPECT_FALSE(Tool(line.mixer).cookTimer->Object().IsActive());
    }
}

TEST_F(Parlour, IsOnlyInItsPackageWhereTheRulesOfRestaurantsAndLevelsReachIt) {
    const std::string kitchen = "Restaurants/Ice-Cream-Restaurant";
    PreparedPlayer{.level = LEVEL}.Launch(game);
    EXPECT_THAT(Resources::Shipped().Documents(kitchen), testing::IsEmpty());
    EXPECT_FALSE(Resources::Shipped().FindSprite("ice-cream/street"));
    EXPECT_TRUE(Resources::Shipped().FindSprite("Sprites/Food-1-3"));

    // The restaurant's own package, as opposed to the shipped resources that were just shown not
    // to hold its kitchen.
    Resources& package = ResourcesOf(*RestaurantManager::instance->HolderOf(0).configs.at(3));
    package.Load(kitchen)->Find("Cherry Slot")->GetComponent<Loader>()->items.pop_back();
    // The second of two deliberate breaks: a slot has lost an item, and this level orders juice
    // before it is open. The level lies in the shipped resources, yet checking the package has to
    // report it too.
    Resources::Shipped().Load<LevelConfig>("LevelData/0-61-1")->orders.back() = Order{{CHERRY_JUICE}};

    std::vector<std::string> messages;
    for (const ContentProblem& problem : CheckContent(package)) messages.push_back(problem.message);
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("2 variants")));
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("CherryJuice opens at level 82")));
}

}  // namespace
