/*
 * Plays a cola machine that refills its row of glasses without being asked, and counts its batches
 * by the sounds they make. The tests serve by tapping the row, then look at isCooking and at the
 * number of empty glasses. They cover serves during a running batch, a batch ended early, a cola
 * without a taker, and a batch that ends while a glass is still waiting for its cola to land.
 */
#include "play/boosters/BoostManager.h"
#include "play/shift/GamePlayManager.h"
#include "stations/cola/Cola.h"
#include "support/KitchenTest.h"

namespace {

constexpr OrderItem COLA{0, 0};
constexpr OrderItem PLAIN_PURI{1, 0};

class ColaMachine : public KitchenTest {
protected:
    static ColaDispenser& Machine() { return *Kitchen().InSlot<ColaDispenser>(1); }
    // Despite its name, GetNoEmptyDishes gives the number of empty glasses: 0 is a full row.
    static int EmptyGlasses() { return Machine().colaDishHandler->GetNoEmptyDishes(); }

    void WaitForFullRow() {
        game.WaitUntil([] { return EmptyGlasses() == 0; });
    }
};

TEST_F(ColaMachine, FillsItsRowUnaskedAndAgainAfterEveryServe) {
    Open({.level = 8, .upgradeLevel = 2}, {COLA});
    WaitForFullRow();
    WaitForCustomers(2);
    EXPECT_FALSE(Machine().isCooking);

    game.Tap("Cola Row");
    EXPECT_TRUE(Machine().isCooking);
    // The second serve has to fall inside the batch that the first one started, so that two
    // glasses are empty when it ends.
    game.Wait(1);
    game.Tap("Cola Row");
    EXPECT_EQ(EmptyGlasses(), 2);

    WaitForFullRow();
    EXPECT_EQ(GamePlayManager::instance->dishServed, 2);
    // One pour filled the row at the start, the other refilled it after the two serves.
    EXPECT_EQ(game.TimesPlayed("pour-soda"), 2) << "one batch refills both";
}

TEST_F(ColaMachine, AnEndCalledDirectlyEndsTheRunningBatch) {
    Open({.level = 8}, {COLA});
    game.WaitUntil([] { return Machine().isCooking; });
    Machine().OnCookingDone();
    EXPECT_FALSE(Machine().isCooking);
    WaitForFullRow();
    WaitForCustomers(1);

    game.Tap("Cola Row");
    ASSERT_TRUE(Machine().isCooking);
    game.WaitUntil([] { return !Machine().isCooking; });
    // Waits more than a whole cook time longer, so that a late end of the first batch would have
    // been heard by now.
    game.Wait(Machine().cookTime + 1);
    // One sound for the end called directly and one for the batch after the serve.
    EXPECT_EQ(game.TimesPlayed("item-ready"), 2) << "the batch that was cut short never ends again";
    EXPECT_EQ(game.TimesPlayed("pour-soda"), 2);
    EXPECT_EQ(EmptyGlasses(), 0);
}

TEST_F(ColaMachine, KeepsAColaThatNobodyWants) {
    Open({.level = 8}, {PLAIN_PURI});
    WaitForFullRow();
    WaitForCustomers(1);
    game.DoubleTap("Cola Row");
    EXPECT_EQ(EmptyGlasses(), 0);
    EXPECT_FALSE(Machine().isCooking);
}

TEST_F(ColaMachine, AGlassWithAColaOnItsWayGetsNoOther) {
    PreparedPlayer{.level = 8, .knowsEverything = true}.Launch(game);
    // The boost is switched on between launch and shift, so the steps are written out here instead
    // of calling Open.
    BoostManager::instance->ActivateInstantCook();
    PreparedPlayer::StartShift(game, 8, EveryoneOrders({COLA}));
    WaitForCustomers(1);
    const ColaDish& glass = *Machine().colaDishHandler->colaDishes.at(0);

    game.Tap("Cola Row");
    game.Frames(2);
    const Ref<FoodItem> flying = glass.foodItem;
    // The next cola is already in foodItem while it flies, but isEmpty stays true until it lands.
    // A check of isEmpty alone would give the glass a second cola.
    ASSERT_TRUE(glass.isEmpty);
    game.Tap("Cola Row");
    WaitForFullRow();

    // The first fill, the refill after the serve, and the batch begun by the second tap.
    EXPECT_EQ(game.TimesPlayed("pour-soda"), 3) << "a batch did end during the flight";
    EXPECT_EQ(glass.foodItem.Get(), flying.Get());
    EXPECT_LT(Distance(flying->Object().Position(), glass.Object().Position()), 0.001f);
}

}  // namespace
