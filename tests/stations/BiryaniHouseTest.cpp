/*
 * Plays shifts at the biryani house and checks its pot, grill, kadai and beer mugs by their state,
 * their effects and the dishes that go out. The pot and the grill start when tapped, while the
 * kadai and the mugs fill themselves and start again after a serve. That difference shapes the
 * tests: what is swapped or added after Open can be seen on a tapped station's first batch, but on
 * a self-starting one only the batch after a serve is sure to use it from its start. Some tests
 * put in other parts or cues, to prove that a station works by its fields.
 */
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Visual.h"
#include "framework/motion/ItemAnimation.h"
#include "play/shift/GamePlayManager.h"
#include "stations/beer/Beer.h"
#include "stations/biryani/Biryani.h"
#include "stations/gulabjamun/GulabJamun.h"
#include "stations/kebab/Kebab.h"
#include "support/KitchenTest.h"

namespace {

/// The biryani house's levels come after the old city's ninety.
constexpr int LEVEL = 90 + 30;
constexpr OrderItem BEER{1, 0};
// Recipe 4 of food 0 is the biryani that goes out with chicken and raita.
constexpr OrderItem CHICKEN_RAITA_BIRYANI{0, 4};
constexpr OrderItem KEBAB{2, 0};
constexpr OrderItem GULAB_JAMUN{3, 0};

class BiryaniHouse : public KitchenTest {
protected:
    static CookingTool& Pot() { return Tool("Pot 0"); }
    static BiriyaniCookingPotFx& PotFx() { return *Pot().GetComponent<BiriyaniCookingPotFx>(); }
    static KebabGrill& Grill() { return *Kitchen().InSlot<KebabGrill>(7); }
    static GulabJamunMaker& JamunMaker() { return *Kitchen().InSlot<GulabJamunMaker>(8); }
    static BeerDish& Mug(int index) { return *Kitchen().InSlot<BeerDispenser>(3)->Dishes().at(index).As<BeerDish>(); }
};

/// The names of the fields that content may give a component.
std::vector<std::string> FieldsOf(Component& component) {
    // A visitor that keeps the names alone: Describe hands it each field, and the pointer to the
    // value is left untouched. The names are copied into strings, so that they outlive the views
    // passed in.
    struct Names final : Fields {
        std::vector<std::string> names;
        void Visit(std::string_view name, void*, const FieldType&, Need) override { names.emplace_back(name); }
    } names;
    component.Describe(names);
    return names.names;
}

TEST_F(BiryaniHouse, ABiryaniCooksUnderItsLidAndGoesOutWithItsToppings) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {CHICKEN_RAITA_BIRYANI});
    WaitForCustomers(1);

    game.Tap("Rice Slot");
    // Both must be on while the rice cooks; after it, neither may be.
    EXPECT_TRUE(PotFx().potCover->IsActive() && PotFx().potGlowEffect->IsActive());
    game.WaitUntil([] { return !Pot().isCooking; });
    EXPECT_FALSE(PotFx().potCover->IsActive() || PotFx().potGlowEffect->IsActive())
        << "the lid comes off when it is done";

    game.Tap("Pot 0");
    const ServingPlate& plate = Station<ServingPlate>("Plate 0");
    // The lines below reach into the food on the plate, so the test stops here if there is none.
    ASSERT_EQ(DishOn("Plate 0"), "Biryani");
    EXPECT_EQ(game.TimesPlayed("put-in-plate"), 0);
    // The plate is read right after the tap, with no wait between, while the squeeze is still on.
    // With a plate scale of 1, the dish would stand at 1.05.
    EXPECT_NEAR(plate.currentFoodItem->Object().LocalScale().x, plate.plateScale.x * 1.05f, 1e-4f);
    EXPECT_TRUE(plate.currentFoodItem->squeezeAnimation->IsEnabled());

    game.Tap("Chicken Slot");
    // The eggs come second and are the ones refused. The raita after them is still taken, so a
    // refusal does not close the plate.
    game.Tap("Eggs Slot");
    game.Tap("Raita Slot");
    EXPECT_EQ(DishOn("Plate 0"), "Biryani Chicken Raita") << "chicken and eggs do not go together";
    TapOnce("Plate 0");
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
}

TEST_F(BiryaniHouse, TheGrillCooksABatchWhenTappedAndIgnoresTapsMeanwhile) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {KEBAB, KEBAB});
    WaitForCustomers(1);
    ASSERT_FALSE(Grill().isCooking) << "it waits to be tapped";

    game.Tap("Kebab Grill Slot");
    EXPECT_TRUE(Grill().isCooking);
    EXPECT_TRUE(Grill().kebabGrillFx->kebabs.at(0)->Object().IsActive());
    // Half a second into the batch the grill is still busy, which is when the extra tap has to be
    // ignored.
    game.Wait(0.5f);
    TapOnce("Kebab Grill Slot");
    game.WaitUntil([] { return !Grill().isCooking; });
    EXPECT_FALSE(Grill().kebabGrillFx->kebabs.at(0)->Object().IsActive());
    for (const Ref<KebabDish>& dish : Grill().kebabDish) {
        ASSERT_FALSE(dish->isEmpty);
        EXPECT_TRUE(dish->foodItem->thisPlate) << "a kebab lies on a plate of its own";
    }
    // A tap that had been saved up would show here as a second batch under way.
    EXPECT_FALSE(Grill().isCooking) << "one batch, however often it was tapped";

    game.Tap("Kebab Plate 0");
    game.Tap("Kebab Plate 1");
    // Each plate counts as a dish of its own, so two taps make 2.
    EXPECT_EQ(GamePlayManager::instance->dishServed, 2);
    EXPECT_TRUE(Grill().kebabDish.at(0)->isEmpty);
}

TEST_F(BiryaniHouse, TheKadaiFillsItsBowlsUnaskedAndAgainAfterEveryServe) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {GULAB_JAMUN});
    // That nothing cooks could also be true before the first batch has begun; a full second bowl
    // shows that a batch has come out.
    game.WaitUntil([] { return !JamunMaker().isCooking && !JamunMaker().gulabJamunDish.at(1)->isEmpty; });
    WaitForCustomers(1);

    game.Tap("Jamun Bowl 0");
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
    // One empty bowl is enough to start a batch, for only bowl 0 was served and bowl 1 is still
    // full.
    EXPECT_TRUE(JamunMaker().isCooking);
    EXPECT_TRUE(JamunMaker().gulabJamunCookingToolFX->fryingJamun->IsActive());
    game.WaitUntil([] { return !JamunMaker().isCooking; });
    EXPECT_FALSE(JamunMaker().gulabJamunDish.at(0)->isEmpty);
    EXPECT_FALSE(JamunMaker().gulabJamunCookingToolFX->fryingJamun->IsActive());
}

TEST_F(BiryaniHouse, TheKadaiTakesCuesFromItsContentAndRunsThemAsEachBatchStartsAndEnds) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {GULAB_JAMUN});
    GulabJamunMaker& maker = JamunMaker();
    // Content can set a cue only through a field that the maker describes. Other fields may be
    // there too, so this asks for these two among them.
    EXPECT_THAT(FieldsOf(maker), testing::IsSupersetOf({"onCookingStart", "onCookingDone"}));
    // The kadai starts unasked, so its first batch may have begun before this cue is in place. The
    // test therefore serves a bowl and reads the log once the next batch is cooking.
    maker.onCookingStart = {Cue{.say = "into the oil"}};
    maker.onCookingDone = {Cue{.say = "out of the oil"}};
    game.WaitUntil([&] { return !maker.isCooking && !maker.gulabJamunDish.at(1)->isEmpty; });
    WaitForCustomers(1);

    game.Tap("Jamun Bowl 0");
    ASSERT_TRUE(maker.isCooking);
    EXPECT_TRUE(game.log.Contains("into the oil"));
    EXPECT_TRUE(maker.gulabJamunCookingToolFX->fryingJamun->IsActive()) << "and its own effects as well";
    game.WaitUntil([&] { return !maker.isCooking; });
    EXPECT_TRUE(game.log.Contains("out of the oil"));
    EXPECT_FALSE(maker.gulabJamunCookingToolFX->fryingJamun->IsActive());
}

TEST_F(BiryaniHouse, TheGrillAndTheMugsRunTheCuesOfTheirContentBeforeTheirOwnEffects) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {BEER, KEBAB});
    KebabGrill& grill = Grill();
    // The grill waits for a tap, so cues set now are in place before its first batch.
    grill.onCookingStart = {Cue{.say = "onto the coals"}};
    grill.onCookingDone = {Cue{.say = "off the coals"}};
    game.Tap("Kebab Grill Slot");
    EXPECT_TRUE(game.log.Contains("onto the coals"));
    EXPECT_TRUE(grill.kebabGrillFx->kebabs.at(0)->Object().IsActive()) << "and its own effects as well";
    game.WaitUntil([&] { return !grill.isCooking; });
    EXPECT_TRUE(game.log.Contains("off the coals"));
    EXPECT_FALSE(grill.kebabGrillFx->kebabs.at(0)->Object().IsActive());

    // A mug brews again as soon as its beer is served.
    BeerDish& mug = Mug(0);
    // This mug is already pouring, so its start cue is looked for on the brew that follows the
    // serve.
    mug.onCookingStart = {Cue{.say = "tapping the keg"}};
    mug.onCookingDone = {Cue{.say = "a full mug"}};
    game.WaitUntil([&] { return mug.IsReady(); });
    WaitForCustomers(1);
    // The mug is tapped by its own name and not through the row, so that the one served is the one
    // that carries the cues.
    game.Tap(mug.Object().name);
    EXPECT_TRUE(game.log.Contains("tapping the keg"));
    EXPECT_TRUE(mug.beerDishToolFX->frontGlass->Object().IsActive()) << "and its own effects as well";
    game.WaitUntil([&] { return mug.IsReady(); });
    EXPECT_TRUE(game.log.Contains("a full mug"));
}

TEST_F(BiryaniHouse, ThePotPutsOnAndTakesOffTheLidGlowAndSteamThatItsFieldsName) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {CHICKEN_RAITA_BIRYANI});
    BiriyaniCookingPotFx& fx = PotFx();
    // Another lid and glow, as a pot of another level might have.
    fx.potCover = SceneObject::Create("Other Lid", &fx.Object());
    fx.potGlowEffect = SceneObject::Create("Other Glow", &fx.Object());
    // Both parts are switched off first, so that only the pot can have turned them on. Left
    // active, they would pass the check after the rice without the pot doing anything.
    fx.potCover->SetActive(false);
    fx.potGlowEffect->SetActive(false);

    game.Tap("Rice Slot");
    EXPECT_TRUE(fx.potCover->IsActive() && fx.potGlowEffect->IsActive());
    // The smoke is the pot's own, and has to run along with the parts that were put in.
    EXPECT_TRUE(fx.potCookingSmoke->IsEmitting());
    game.WaitUntil([] { return !Pot().isCooking; });
    EXPECT_FALSE(fx.potCover->IsActive() || fx.potGlowEffect->IsActive());
    EXPECT_FALSE(fx.potCookingSmoke->IsEmitting());
}

TEST_F(BiryaniHouse, ABeerShowsItsFoamAndBubblesAboveTheDrinkOnceItIsPoured) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {BEER});
    // There is no beer to show before the pouring ends, so the front glass is what the player sees
    // until then.
    EXPECT_TRUE(Mug(0).beerDishToolFX->frontGlass->Object().IsActive()) << "the glass stands in while it pours";
    game.WaitUntil([] { return Mug(0).IsReady(); });
    // The beer is fetched only now, since the mug holds a finished one once it is ready.
    const Beer& beer = *Mug(0).foodItem.As<Beer>();
    const int order = beer.spriteRenderer->sortingOrder;
    // The layers are counted from the drink: with the drink at 10, the foam must be at 11 and the
    // bubbles at 12. Equal orders would leave it open which of them is in front.
    EXPECT_EQ(beer.foam->GetComponent<SpriteRenderer>()->sortingOrder, order + 1);
    EXPECT_EQ(beer.beerBubbles->GetComponent<SortingGroup>()->sortingOrder, order + 2);
    EXPECT_TRUE(beer.foam->IsActive() && beer.spriteRenderer->IsEnabled());

    WaitForCustomers(1);
    game.Tap("Beer Row");
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
}

}  // namespace
