/*
 * Tests a row of juice glasses that brew on their own and refill as soon as they are served. The
 * row and the single glasses are tapped separately, and each glass is then asked whether it is
 * cooking or ready. Most tests first wait for a full glass and a customer, because a tap without
 * either serves nothing.
 */
#include "stations/juice/Juice.h"

#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/ItemAnimation.h"
#include "play/boosters/BoostManager.h"
#include "play/kitchen/CookTimer.h"
#include "play/shift/GamePlayManager.h"
#include "support/KitchenTest.h"

namespace {

constexpr int LEVEL = 11;
constexpr OrderItem JUICE{0, 0};
constexpr OrderItem VADA_PAV{1, 0};

class Juicer : public KitchenTest {
protected:
    // Counts from 0, in the same order as the scene names, so index 2 is "Juice 2".
    static JuiceDish& Glass(int index) { return *Kitchen().InSlot<JuiceDispenser>(11)->juiceDishes.at(index); }

    void WaitUntilReady(int glass) {
        game.WaitUntil([glass] { return Glass(glass).IsReady(); });
    }

    /// On the jars, above the glasses' own tap areas.
    void TapRow() { game.Tap("Juice Row"); }
};

TEST_F(Juicer, TheRowServesTheFirstReadyGlassAndAGlassOnlyItself) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {JUICE, JUICE, JUICE});
    WaitUntilReady(2);
    WaitForCustomers(1);

    // The row serves glass 0, which starts to brew, so the tap on it alone gives nothing. Glass 2
    // then serves itself, and the second tap on the row skips the brewing glass 0 and takes glass
    // 1: three drinks in all.
    TapRow();
    EXPECT_TRUE(Glass(0).isCooking) << "the next one brews at once";
    game.Tap("Juice 0");
    EXPECT_TRUE(Glass(1).IsReady() && Glass(2).IsReady());
    game.Tap("Juice 2");
    EXPECT_TRUE(Glass(1).IsReady());
    TapRow();
    EXPECT_TRUE(Glass(1).isCooking && Glass(2).isCooking);

    WaitUntilReady(1);
    EXPECT_EQ(GamePlayManager::instance->dishServed, 3);
}

TEST_F(Juicer, AFillingGlassStandsInForTheDrinkAndCannotBeServed) {
    Open({.level = LEVEL, .upgrades = {{"mangoJuice", 1}}}, {JUICE, JUICE});
    WaitUntilReady(0);
    WaitForCustomers(1);
    EXPECT_EQ(Glass(0).foodItem->dishCost, 6);
    // The content's cues of a brew run as well as the glass's own effects.
    Glass(0).onCookingStart = {Cue{.say = "pressing mangoes"}};
    Glass(0).onCookingDone = {Cue{.say = "a full glass"}};
    TapRow();
    EXPECT_TRUE(game.log.Contains("pressing mangoes"));

    // The drink exists from the start of the brew with its picture switched off. Taps meanwhile
    // must not replace it, and the same drink is shown once it is done.
    const Ref<FoodItem> brewing = Glass(0).foodItem;
    const SceneObject& standIn = Glass(0).juiceDishToolFX->frontGlass->Object();
    TapRow();
    game.Tap("Juice 0");
    EXPECT_EQ(Glass(0).foodItem.Get(), brewing.Get());
    EXPECT_TRUE(standIn.IsActive() && Glass(0).cookTimer->Object().IsActive());
    EXPECT_FALSE(brewing->spriteRenderer->IsEnabled());

    WaitUntilReady(0);
    EXPECT_FALSE(standIn.IsActive() || Glass(0).cookTimer->Object().IsActive());
    EXPECT_TRUE(brewing->spriteRenderer->IsEnabled());
    EXPECT_TRUE(game.log.Contains("a full glass"));
}

TEST_F(Juicer, ADrinkThatNobodyWantsSqueezesAndStays) {
    Open({.level = LEVEL}, {VADA_PAV});
    WaitForCustomers(1);
    // A long wait, after which the untouched drink must still be ready.
    game.Wait(30);
    game.DoubleTap("Juice 0");
    EXPECT_TRUE(Glass(0).IsReady());
    EXPECT_TRUE(Glass(0).foodItem->squeezeAnimation->IsEnabled());
}

TEST_F(Juicer, APlaceThatHoldsNoDrinkIsPassedOver) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {JUICE});
    WaitUntilReady(1);
    WaitForCustomers(1);
    // As a place stands that content marks full: it never brews, so it never gets a glass.
    Glass(0).StopAllRoutines();
    Glass(0).isCooking = false;
    // Neither empty nor cooking, yet without a drink: being ready has to depend on the drink
    // itself, or the row would try to serve nothing.
    Glass(0).foodItem = nullptr;
    ASSERT_FALSE(Glass(0).isEmpty);

    EXPECT_FALSE(Glass(0).IsReady());
    TapRow();
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1) << "the next ready glass is served";
    EXPECT_TRUE(Glass(1).isCooking);
}

TEST_F(Juicer, InstantCookRefillsAGlassByTheNextFrame) {
    PreparedPlayer{.level = LEVEL, .knowsEverything = true}.Launch(game);
    BoostManager::instance->ActivateInstantCook();
    PreparedPlayer::StartShift(game, LEVEL, EveryoneOrders({JUICE}));
    WaitForCustomers(1);
    // Kept for comparison, because a ready glass alone could still be the old one that was never
    // served.
    const Ref<FoodItem> first = Glass(0).foodItem;
    TapRow();
    game.Frames(1);
    EXPECT_NE(Glass(0).foodItem.Get(), first.Get());
    EXPECT_TRUE(Glass(0).IsReady());
}

}  // namespace
