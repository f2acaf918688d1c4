/*
 * Covers the lollipop machine: collecting a load, the wait for the next one, and the storage that
 * limits both. Each test opens its own game with a given stock and works the popup, then compares
 * the button on the map, the popup and the profile. A load is five lollipops and takes three
 * hours, and the storage begins at ten. The expected numbers follow from these three.
 */
#include "economy/lollipops/LolipopUIManager.h"
#include "support/ShopGame.h"

namespace {

using testing::StartsWith;

/// At the level that opens the machine, with its popup showing.
class MachineGame : public ShopGame {
public:
    explicit MachineGame(int lollipops, int gems = 0)
        : ShopGame({.level = 12, .knowsEverything = true, .gems = gems, .lollipops = lollipops}) {
        Choose("Lollipops");
    }

    std::string WaitOnButton() { return TextOf("HUD/Lollipops/Wait"); }
    std::string StockOnButton() { return TextOf("HUD/Lollipops/Owned") + "/" + TextOf("HUD/Lollipops/Capacity"); }
};

TEST(Lollipops, ThoseEarnedEarlierAreKeptAndAWholeLoadIsCollectedOnce) {
    MachineGame game(3);
    EXPECT_EQ(game.StockOnButton(), "3/10");
    EXPECT_EQ(game.WaitOnButton(), "Collect");
    // Two quick taps must bring one load: 3 + 5 = 8, where a second would have reached the
    // storage's limit.
    game.DoubleTap("Collect Lollipops");
    EXPECT_EQ(game.Player().Lolipop(), 8);
    EXPECT_EQ(game.StockOnButton(), "8/10");
    EXPECT_EQ(game.WaitOnButton(), "3:00:00");
    game.Wait(1.5f);
    // The map's button and the popup count the same wait and must agree to the second.
    EXPECT_EQ(game.WaitOnButton(), "2:59:59");
    EXPECT_EQ(game.TextOf("Lollipop Popup/Wait"), "2:59:59");
}

TEST(Lollipops, ALoadThatDoesNotFitIsCollectedInPartOrLeft) {
    MachineGame game(8);
    game.Choose("Collect Lollipops");
    // Eight are owned and ten fit, so only two of the five are on offer. Closing the popup must
    // take none and keep the load.
    EXPECT_EQ(game.TextOf("Partial Load Popup/Message"), "You can store 10 lolipop at a time.\n collect 2 lolipop now");
    game.Choose("Partial Load Popup/Close");
    EXPECT_EQ(game.StockOnButton(), "8/10");

    game.Choose("Collect Lollipops");
    game.Choose("Collect Some");
    EXPECT_EQ(game.StockOnButton(), "10/10");
    // The three that did not fit are given up: the load counts as collected and the wait begins
    // again.
    EXPECT_FALSE(game.IsVisible("Collect Lollipops"));
}

TEST(Lollipops, AFullStorageRefusesTheLoadAndKeepsItReady) {
    // Exactly full, and above the limit. A stock beyond the storage is kept as it is and not cut
    // down to ten.
    for (const int owned : {10, 13}) {
        MachineGame game(owned);
        game.Choose("Collect Lollipops");
        game.Choose("Storage Full Popup/OK");
        EXPECT_EQ(game.Player().Lolipop(), owned);
        EXPECT_TRUE(game.CanTap("Collect Lollipops"));
    }
}

TEST(Lollipops, TheWaitRunsOnWhileTheGameIsClosedAndEndsOnScreenOrOff) {
    MachineGame game(0);
    game.Choose("Collect Lollipops");
    game.MoveClock(1);
    game.RestartToMap();
    // Three hours less the one spent away, and less the seconds that the restart takes.
    EXPECT_THAT(game.WaitOnButton(), StartsWith("1:59:5"));

    // Two hours less twenty seconds, given in hours. The load is not ready yet but becomes so
    // during the wait below, with the popup open.
    game.MoveClock(2 - 20. / 3600);
    game.Choose("Lollipops");
    EXPECT_FALSE(game.IsVisible("Collect Lollipops"));
    game.Wait(20);
    EXPECT_EQ(game.WaitOnButton(), "Collect");
    game.Choose("Collect Lollipops");
    EXPECT_EQ(game.Player().Lolipop(), 10);

    game.MoveClock(3);
    game.RestartToMap();
    EXPECT_EQ(game.WaitOnButton(), "Collect");
    // Stands for no wait running. It is stored once the load is ready, even though the ten owned
    // leave no room for it.
    EXPECT_EQ(game.StoredText("LastLolipopCollectTime"), "-1");
}

TEST(Lollipops, TheStorageGrowsStepByStepForGems) {
    struct Step {
        int price;
        const char* stock;
    };
    MachineGame game(0);
    // The stock shown is the one after the upgrade: 20 gems raise the storage from 10 to 15, 40 to
    // 20, and 80 to 30.
    for (const Step& step : {Step{20, "0/15"}, Step{40, "0/20"}, Step{80, "0/30"}}) {
        SCOPED_TRACE(step.stock);
        EXPECT_EQ(game.TextOf("Upgrade Storage"), std::to_string(step.price));
        // One gem too few must be refused with a message and cost nothing; the exact price must be
        // enough and leave none.
        game.Player().SetPrimaryCurrency(step.price - 1);
        game.Choose("Upgrade Storage");
        game.Choose("Lollipop Message/OK");
        EXPECT_EQ(game.Gems(), step.price - 1);

        game.Player().SetPrimaryCurrency(step.price);
        game.Choose("Upgrade Storage");
        EXPECT_EQ(game.Gems(), 0);
        EXPECT_EQ(game.StockOnButton(), step.stock);
    }
    game.RestartToMap();
    game.Choose("Lollipops");
    EXPECT_FALSE(game.IsVisible("Upgrade Storage"));
    EXPECT_EQ(game.TextOf("Storage/Most"), "30");
    EXPECT_EQ(game.Player().LolipopStorage(), 30);
    // Stays at the last of the three prices, counted from 0, instead of moving on to a fourth that
    // does not exist.
    EXPECT_EQ(game.StoredInt("UpgradeCostIndex"), 2);
}

}  // namespace
