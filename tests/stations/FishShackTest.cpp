#include "play/shift/GamePlayManager.h"
#include "stations/soup/Soup.h"
#include "support/KitchenTest.h"

namespace {

/// The fish shack's levels come after the old city's ninety and the spice coast's first seventy.
constexpr int LEVEL = 90 + 100;
constexpr OrderItem SOUP{1, 0};

class FishShack : public KitchenTest {
protected:
    static SoupPot& Pot() { return *Kitchen().InSlot<SoupPot>(3); }
    static std::vector<bool> Filled() {
        std::vector<bool> filled;
        for (const Ref<BatchDish>& bowl : Pot().Dishes()) filled.push_back(!bowl->isEmpty);
        return filled;
    }
};

TEST_F(FishShack, TheSoupPotFillsOnlyTheEmptyBowlsBeforeTheFirstThatHoldsSoup) {
    Open({.level = LEVEL, .upgradeLevel = 2}, {SOUP});
    game.WaitUntil([] { return !Pot().isCooking && Filled() == std::vector{true, true, true}; });
    WaitForCustomers(2);

    game.Tap("Soup Row");
    ASSERT_EQ(Filled(), (std::vector{false, true, true})) << "the row serves its first bowl";
    EXPECT_TRUE(Pot().isCooking) << "a serve starts a batch";
    // A tap on the row serves from the front, so the last bowl serves the second customer itself.
    Pot().Dishes().at(2)->OnClicked();
    ASSERT_EQ(Filled(), (std::vector{false, true, false}));

    game.WaitUntil([] { return !Pot().isCooking; });
    EXPECT_EQ(Filled(), (std::vector{true, true, false})) << "the full second bowl ends the run";

    EXPECT_EQ(GamePlayManager::instance->dishServed, 2);
    WaitForCustomers(3);
    TapOnce("Soup Row");
    EXPECT_EQ(GamePlayManager::instance->dishServed, 3);
    game.WaitUntil([] { return !Pot().isCooking; });
    EXPECT_EQ(Filled(), (std::vector{true, true, false}));
}

}  // namespace
