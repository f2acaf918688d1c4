/*
 * Plays the noodle bar through taps on its slots, tools and plates, then checks food, effects and
 * pictures. Each test opens a shift whose customers want a single kind of order, which decides
 * whether a finished dish is served or has to be thrown away. Noodles and spring rolls go from a
 * tool to a plate and take toppings there, while soup and momos are made in batches that fill a
 * row of dishes. Waiting for customers comes before the tap that serves them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/draw/Mask.h"
#include "engine/draw/SpriteRenderer.h"
#include "play/shift/GamePlayManager.h"
#include "stations/batch/DishHandler.h"
#include "stations/momo/Momo.h"
#include "stations/noodles/Noodles.h"
#include "stations/vegsoup/VegSoup.h"
#include "support/KitchenTest.h"
#include "support/Painting.h"

namespace {

/// The noodle bar's levels come after the old city's ninety, the spice coast's hundred and the burger joint's thirty;
/// everything is open at its last.
constexpr int LEVEL = 90 + 100 + 60;
// In these pairs the first number is the foodID and the second the reciepeIndex, so {0, 3} is
// recipe 3 of food 0.
constexpr OrderItem NOODLES_WITH_BOTH{0, 3};
constexpr OrderItem VEG_SOUP{1, 0};
constexpr OrderItem SPRING_ROLL_WITH_SOYA{2, 1};
constexpr OrderItem MOMO_WITH_SEZWAN{3, 1};

class NoodleBar : public KitchenTest {
protected:
    static CookingTool& Pot() { return Tool("Pot 0"); }
    // True only if the direct parent has a Mask and is itself a direct child of the pot. Noodles
    // without a parent, or lying straight under the pot, give false.
    static bool IsInsideThePot(const Eatable& noodles) {
        const SceneObject* parent = noodles.Object().Parent();
        return parent && parent->GetComponent<Mask>() && parent->Parent() == &Pot().Object();
    }
    static VegSoupDispenser& SoupPot() { return *Kitchen().InSlot<VegSoupDispenser>(3); }
    static MomoSteamer& Steamer() { return *Kitchen().InSlot<MomoSteamer>(10); }
    static int Served() { return GamePlayManager::instance->dishServed; }
};

TEST_F(NoodleBar, NoodlesBoilInsideThePotAndGoOutWholeWithTheirToppings) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {NOODLES_WITH_BOTH});
    WaitForCustomers(1);

    game.Tap("Noodles Slot");
    // Taken while the noodles are in the pot. The same object is followed into the bowl, where its
    // parent must be the bowl and no longer the mask.
    const Ref<Eatable> noodles = Pot().currentFoodItem;
    ASSERT_TRUE(noodles);
    EXPECT_TRUE(IsInsideThePot(*noodles)) << "drawn only within the pot's mouth";
    EXPECT_EQ(game.TimesPlayed("frying"), 1);
    game.WaitUntil([] { return !Pot().isCooking; });
    EXPECT_TRUE(IsInsideThePot(*noodles));

    game.Tap("Pot 0");
    ASSERT_EQ(DishOn("Bowl 0"), "Noodles") << "the pot's mask leaves its own tap area whole";
    EXPECT_EQ(noodles->Object().Parent(), &Station<ServingPlate>("Bowl 0").Object()) << "drawn whole again";
    game.Tap("Spring Onions Slot");
    game.Tap("Manchurian Slot");
    EXPECT_EQ(DishOn("Bowl 0"), "Noodles Manchurian Spring Onions");
    TapOnce("Bowl 0");
    EXPECT_EQ(Served(), 1);
}

TEST_F(NoodleBar, BurntNoodlesStayInThePotUntilTheyAreThrownAway) {
    Open({.level = LEVEL}, {NOODLES_WITH_BOTH});
    game.Tap("Noodles Slot");
    const Ref<Eatable> noodles = Pot().currentFoodItem;
    const FryingFx& fx = *Pot().toolFX.As<FryingFx>();
    game.WaitUntil([] { return Pot().isBurned; });
    EXPECT_TRUE(IsInsideThePot(*noodles));
    // Burning swaps the effects: smoke starts and the bubbles stop. Throwing the noodles away must
    // then stop the smoke too.
    EXPECT_TRUE(fx.burnSmoke->IsEmitting() && !fx.fryingBubbles->IsEmitting());

    game.DoubleTap("Pot 0");
    EXPECT_TRUE(Pot().isEmpty);
    EXPECT_FALSE(IsInsideThePot(*noodles));
    EXPECT_FALSE(fx.burnSmoke->IsEmitting());
    EXPECT_EQ(game.TimesPlayed("dump-trash"), 1);
}

TEST_F(NoodleBar, SpringRollsFryAndTakeSoyaSauceOnTheirPlate) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {SPRING_ROLL_WITH_SOYA});
    WaitForCustomers(1);
    game.Tap("Spring Rolls Slot");
    game.WaitUntil([] { return !Tool("Fryer 0").isCooking; });
    game.Tap("Fryer 0");
    game.Tap("Soya Sauce Slot");
    EXPECT_EQ(DishOn("Roll Plate 0"), "Spring Rolls Soya Sauce");
    TapOnce("Roll Plate 0");
    EXPECT_EQ(Served(), 1);
}

TEST_F(NoodleBar, TheSoupPotFillsEveryEmptyBowlWhenTappedAndTheRowServesTheFirst) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {VEG_SOUP});
    ASSERT_FALSE(SoupPot().isCooking) << "it waits to be tapped";
    game.Tap("Soup Pot Slot");
    EXPECT_TRUE(SoupPot().isCooking);
    EXPECT_TRUE(SoupPot().cookingSoup->IsActive() && SoupPot().vegSmoke->IsEmitting());
    game.WaitUntil([] { return !SoupPot().isCooking; });
    EXPECT_FALSE(SoupPot().cookingSoup->IsActive());
    for (const Ref<BatchDish>& bowl : SoupPot().Dishes()) EXPECT_FALSE(bowl->isEmpty);

    // Two customers are needed because two bowls go out. The tap serves bowl 2, and the row then
    // picks bowl 0 as the first full one, which leaves exactly those two checked as empty.
    WaitForCustomers(2);
    game.Tap("Soup Bowl 2");
    // The bowls cover their row, whose handler serves the first that is full.
    Station<DishHandler>("Soup Row").OnClicked();
    EXPECT_EQ(Served(), 2);
    EXPECT_TRUE(SoupPot().Dishes().at(0)->isEmpty && SoupPot().Dishes().at(2)->isEmpty);
}

TEST_F(NoodleBar, MomosSteamUnderTheLidTakeSauceInOrderAndAreThrownAwayByADoubleTap) {
    Open({.level = LEVEL, .upgradeLevel = 1}, {MOMO_WITH_SEZWAN});
    game.Tap("Momo Steamer Slot");
    EXPECT_TRUE(Steamer().capAnimation->Object().IsActive()) << "the lid is on";
    game.WaitUntil([] { return !Steamer().isCooking; });
    // The lid may still be there when isCooking turns false, so it gets half a second to go.
    game.Wait(0.5f);
    EXPECT_FALSE(Steamer().capAnimation->Object().IsActive()) << "and off again";
    ASSERT_FALSE(Steamer().momoDish.at(1)->isEmpty);
    EXPECT_TRUE(Steamer().momoDish.at(0)->foodItem->thisPlate) << "a momo lies on a plate of its own";

    game.Tap("Sezwan Sauce Slot");
    EXPECT_EQ(Steamer().momoDish.at(0)->foodItem->foodItemName, "Momo Sezwan Sauce");
    EXPECT_EQ(Steamer().momoDish.at(1)->foodItem->foodItemName, "Momo") << "the first momo took it";

    // The shift's only order is a momo with sauce, and dish 1 holds a plain one, so the first tap
    // finds no taker and the second throws it away.
    game.DoubleTap("Momo Dish 1");
    EXPECT_TRUE(Steamer().momoDish.at(1)->isEmpty) << "nobody waited for it";
    EXPECT_EQ(game.TimesPlayed("dump-trash"), 1);

    WaitForCustomers(1);
    // Dish 0 is now the first momo in the row and carries the sauce that the customer ordered.
    Station<DishHandler>("Momo Row").OnClicked();
    EXPECT_EQ(Served(), 1);
}

TEST_F(NoodleBar, EveryGroupOfMomosInTheSteamerShowsTheMomosUpgradeAndIsRawWhileItSteams) {
    // Every pass opens a new shift. The same number is the upgrade level and the index into
    // momoUpgradeSprites, so level 2 expects the sprite at index 2.
    for (int upgrades = 0; upgrades < 3; ++upgrades) {
        Open({.level = LEVEL, .upgradeLevel = upgrades}, {MOMO_WITH_SEZWAN});
        const Sprite& upgraded = Steamer().momoUpgradeSprites.at(upgrades);
        const SceneObject& machine = *Steamer().Object().Find("Machine");
        // Compares all three groups with one sprite, because a group left out of an update would
        // keep its former picture. The stage in "when" only goes into the failure message.
        const auto expectEveryGroup = [&](const Sprite& momos, const char* when) {
            for (const char* group : {"Momos", "Left Momos", "Right Momos"})
                EXPECT_EQ(machine.Find(group)->GetComponent<SpriteRenderer>()->sprite, momos)
                    << group << " at upgrade level " << upgrades << ", " << when;
        };
        expectEveryGroup(Sprite{}, "before its first batch");
        game.Tap("Momo Steamer Slot");
        expectEveryGroup(Steamer().rawMomos, "steaming");
        // If the raw and the upgraded sprite were equal, the last check would pass even when the
        // picture never changed.
        ASSERT_NE(Steamer().rawMomos, upgraded);
        game.WaitUntil([] { return !Steamer().isCooking; });
        expectEveryGroup(upgraded, "done");
    }
}

TEST_F(NoodleBar, AnEmptySteamerShowsNeitherMomosNorSteamUntilItSteamsAndAgainOnceItsMomosHaveGone) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {MOMO_WITH_SEZWAN});
    game.Wait(1);
    const SceneObject& machine = *Steamer().Object().Find("Machine");
    // Counts what the part really paints, so 0 means that nothing of it can be seen, whatever
    // sprite it holds.
    const auto painted = [&](const char* part) {
        return std::ranges::count(PaintedBy(game, *machine.Find(part)), true);
    };
    const auto expectEmpty = [&](const char* when) {
        for (const char* group : {"Momos", "Left Momos", "Right Momos"}) EXPECT_EQ(painted(group), 0) << group << when;
        EXPECT_FALSE(Steamer().normalSmoke->IsEmitting()) << when;
    };
    expectEmpty(" before the first batch");

    game.Tap("Momo Steamer Slot");
    game.WaitUntil([] { return !Steamer().isCooking; });
    game.Wait(1);
    EXPECT_GT(painted("Momos"), 0) << "momos wait in the dishes";
    EXPECT_TRUE(Steamer().normalSmoke->IsEmitting());

    // Plain momos match no order here, so each double tap empties its dish. The assertion below
    // makes sure of that, as one momo left behind would keep the steamer from counting as empty.
    for (int dish = 0; dish < 3; ++dish) game.DoubleTap("Momo Dish " + std::to_string(dish));
    ASSERT_TRUE(std::ranges::all_of(Steamer().momoDish, [](const Ref<MomoDish>& dish) { return dish->isEmpty; }));
    game.Wait(1);
    expectEmpty(" once its momos have gone");
}

TEST_F(NoodleBar, TheSoyaSauceBottleStandsClearOfThePlatesAroundIt) {
    constexpr int ROOM = 8;
    Open({.level = LEVEL, .upgradeLevel = 2}, {SPRING_ROLL_WITH_SOYA});
    // PaintedBy returns one flat list for the picture, which is why ComeWithin is also given the
    // window's width.
    const std::vector<bool> sauce = PaintedBy(game, game.Find("Soya Sauce Slot"));
    for (const char* plate : {"Roll Plate 1", "Roll Plate 2", "Momo Dish 0"})
        EXPECT_FALSE(
            ComeWithin(sauce, PaintedBy(game, game.Find(plate)), static_cast<int>(game.options.window.x), ROOM))
            << plate;
}

}  // namespace
