/*
 * Opens the upgrade shop of a restaurant as a player would, through the popup of the newest level,
 * and checks prices, purchases, reveals and the recommendation marker. UpgradeShopGame prepares
 * the player and the route, and the small accessors above it read the live shop scene. Tests
 * change the purse or stored data, tap through the offer and top-up panels, then compare the
 * labels with the player's saved upgrades. Several tap faster than the panels close, since a
 * purchase must be charged once whatever the timing.
 */
#include "driver/PreparedPlayer.h"
#include "economy/tasks/DailyTaskManager.h"
#include "economy/upgrades/shop/ShopItemUpgradeValue.h"
#include "economy/upgrades/shop/ShopUpgradePopUp.h"
#include "economy/upgrades/shop/ShopView.h"
#include "economy/upgrades/shop/UpgradeItem.h"
#include "economy/upgrades/shop/UpgradeUI.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "framework/profile/PlayerManager.h"
#include "framework/scenes/SceneHandler.h"
#include "levels/LevelManager.h"
#include "levels/map/MapGame.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// Positions in the shop's item list for the first restaurant. The first test below checks them
// against item kinds and ids; the rest of the file relies on them.
constexpr int PURI = 0;
constexpr int PLATES = 1;
constexpr int FRYERS = 2;
constexpr int COLA = 4;

PlayerManager& Player() { return *PlayerManager::instance; }
ShopView& Shop() { return *UpgradeUI::Current().shopView; }
// Looked up in the current scene on each call, and at() throws for a position the shop doesn't
// have.
UpgradeItem& Item(int position) { return *Shop().upgradeItems.at(position); }

/// The real game, brought to the upgrade shop through the popup of the player's newest level.
class UpgradeShopGame : public MapGame {
public:
    explicit UpgradeShopGame(PreparedPlayer player) {
        // Overrides whatever the caller passed, so every test starts with this flag set.
        player.knowsEverything = true;
        player.Launch(*this);
        RestartToShop();
    }

    void RestartToShop() {
        // The shop is reached from a fresh start on the map, so whatever the shop shows next was
        // loaded from storage. Waiting for the scene alone isn't enough; loading has to finish
        // before items are read.
        RestartToMap();
        OpenNewestLevel();
        Tap("Kitchen");
        WaitUntil([] { return Scenes::Current() == SceneHandler::UPGRADE_SCENE; });
        AwaitLoading();
    }

    void OpenNewestLevel() {
        const SceneObject& level = Level(LevelManager::instance->GetLastLevelNo());
        ScrollTo(level);
        Tap(level);
        Wait(1);
    }

    /// Replaces the purse, as if the player had come with it.
    static void SetPurse(int coins, int gems) {
        Player().SetSecondaryCurrency(coins);
        Player().SetPrimaryCurrency(gems);
        // The items were loaded with the old purse. Reloading them brings their price labels in
        // line with the new one.
        Shop().LoadAllItem();
    }

    /// Taps a button on every other frame for as long as it shows.
    void Hammer(std::string_view name) {
        // Capped at 20 taps so that a button which never hides can't hang the test. The wait
        // afterwards lets panels finish moving before anything is checked.
        for (int tap = 0; tap < 20 && IsVisible(name); ++tap) Tap(name);
        Wait(1);
    }

    std::string Recommended() {
        // The marker appears with a delay. Once visible it hangs under the recommended item, so
        // its parent gives the id; an empty string means no recommendation.
        Wait(1.1f);
        return IsVisible("Recommended") ? Shop().recommendationTag->Parent()->GetComponent<UpgradeItem>()->itemID : "";
    }
};

}  // namespace

TEST(UpgradeShop, ListsTheFirstRestaurantAsTheTutorialsExpect) {
    UpgradeShopGame game({.level = 3});
    EXPECT_TRUE(Item(PURI).GetComponent<ContainerUpgradeItem>());
    EXPECT_TRUE(Item(PLATES).GetComponent<PlateUpgradeItem>());
    EXPECT_TRUE(Item(FRYERS).GetComponent<EquipmentUpgradeItem>());
    EXPECT_TRUE(Item(COLA).GetComponent<SpecialUpgradeItem>());
    EXPECT_THAT((std::array{Item(PURI).itemID, Item(PLATES).itemID, Item(FRYERS).itemID, Item(COLA).itemID}),
                ElementsAre("puri", "purip", "pfryer", "cola"));
}

TEST(UpgradeShop, TakesCoinsAndMakesUpTheRestWithGems) {
    struct Case {
        int coinsShort, gems, gemsAsked;
    };
    // Covers no shortage, the smallest one, and a longer one both with enough gems and without.
    // For 70 coins short, 4 gems are asked: 9 gems pay and leave 5, while 3 gems are refused and
    // both currencies stay as they were.
    for (const Case row : {Case{0, 0, 0}, Case{1, 1, 1}, Case{20, 9, 2}, Case{70, 9, 4}, Case{70, 3, 4}}) {
        SCOPED_TRACE(testing::Message() << row.coinsShort << " short, with " << row.gems << " gems");
        UpgradeShopGame game({.level = 8});
        const int price = Item(PURI).NextCost();
        const int coins = price - row.coinsShort;
        const bool canPay = row.gems >= row.gemsAsked;
        game.SetPurse(coins, row.gems);
        const ShopItemUpgradeValue& label = *Item(PURI).shopItemUpgradeValue;
        EXPECT_EQ(game.TextOf("Puri/Price"), std::to_string(price));
        // The label counts gems as well as coins: 70 coins short it still looks affordable with 9
        // gems, but not with 3.
        EXPECT_EQ(label.upgradeImage->sprite == label.availableUpgradeCostSprite, canPay);

        game.Choose("Puri");
        game.Choose("Offer/Upgrade");
        // The top-up panel comes up only when coins fall short, and it shows before the gems are
        // checked, so even the row that can't pay goes through it.
        if (row.gemsAsked > 0) {
            EXPECT_EQ(game.TextOf("Top-up/Saved"), std::to_string(coins) + "/" + std::to_string(price));
            EXPECT_EQ(game.TextOf("Top-up/Gem Share"), "+ " + std::to_string(row.gemsAsked));
            game.Choose("Top-up/OK");
        }
        if (!canPay) game.Choose("No Gems/OK");

        // A tappable Back button shows that no panel was left covering the shop.
        EXPECT_TRUE(game.CanTap("Back"));
        EXPECT_EQ(game.TextOf("Counters/Coins"), std::to_string(canPay ? 0 : coins));
        EXPECT_EQ(game.TextOf("Counters/Gems"), std::to_string(canPay ? row.gems - row.gemsAsked : row.gems));
        // The restart makes the last two checks read saved values, not what the closed shop had in
        // memory.
        game.RestartToMap();
        EXPECT_EQ(Player().GetUpgradeIndex("puri"), canPay ? 1 : 0);
        EXPECT_EQ(Player().SecondaryCurrency(), canPay ? 0 : coins);
    }
}

TEST(UpgradeShop, WhatWasBoughtStandsInTheKitchen) {
    UpgradeShopGame game({.level = 8});
    // Pays for the plates in coins and leaves 10, so the fryers that follow need the top-up panel.
    game.SetPurse(Item(PLATES).NextCost() + 10, 50);
    game.Choose("Plates");
    game.Choose("Offer/Upgrade");
    game.Choose("Fryers");
    // The offer shows the present and next values side by side: 2 becomes 3, and 5s becomes 4s.
    EXPECT_THAT(game.Texts(), IsSupersetOf({"2", "3", "5s", "4s"}));
    game.Choose("Offer/Upgrade");
    game.Choose("Top-up/OK");

    game.Tap("Back");
    game.AwaitLoading();
    game.OpenNewestLevel();
    game.Tap("Level Popup/Play");
    game.WaitFor("Fryer 2");
    EXPECT_TRUE(game.IsVisible("Plate 2"));
    EXPECT_FALSE(game.IsVisible("Fryer 3"));
}

TEST(UpgradeShop, OnlyTheCoinsSpentCountForTheDailyTask) {
    UpgradeShopGame game({.level = 24});
    game.Stored().Set("StoreAndSeletedIndex",
                      R"([{"dailyTaskEnum":8,"index":2},{"dailyTaskEnum":7,"index":0},{"dailyTaskEnum":2,"index":0}])");
    // Old progress is removed so that the restart deals the tasks from the selection stored above.
    game.Stored().Delete("PlayerDailyTaskData");
    game.RestartToMap();
    // Opens the first restaurant directly, where Puri is sold; the newest level's popup would lead
    // to a later one at level 24.
    LevelManager::instance->LoadUpgradeScene(0);
    game.AwaitLoading();
    game.SetPurse(30, 50);
    game.Choose("Puri");
    game.Choose("Offer/Upgrade");
    game.Choose("Top-up/OK");
    const auto& [kind, task] = *DailyTaskManager::Instance->playerDailyTaskData.playerDailyTask.begin();
    EXPECT_EQ(kind, DailyTaskEnum::SPENDCOINS);
    // Only the 30 coins in the purse count as progress. The part of the price covered by gems must
    // not.
    EXPECT_EQ(task.progress, 30);
}

TEST(UpgradeShop, TapsOnAClosingPanelBuyNothingMore) {
    UpgradeShopGame game({.level = 8, .coins = 5000});
    const int price = Item(PURI).NextCost();
    game.Choose("Puri");
    game.Hammer("Offer/Upgrade");
    EXPECT_EQ(Player().SecondaryCurrency(), 5000 - price);

    game.Choose("Puri");
    game.Tap("Offer/Close");
    // The panel is already closing, so these taps must not buy a second upgrade; the index stays
    // at 1.
    game.Hammer("Offer/Upgrade");
    EXPECT_EQ(Player().GetUpgradeIndex("puri"), 1) << "it was turned down";

    // One coin short, so the first tap opens the top-up panel, whose OK appears where the upgrade
    // button was.
    game.SetPurse(Item(PLATES).NextCost() - 1, 50);
    game.Choose("Plates");
    // The position is taken while the button still shows, so that the later taps land on the same
    // spot whatever has appeared there.
    const Vec2 upgradeButton = game.PointOf(game.Find("Offer/Upgrade"));
    for (int tap = 0; tap < 9; ++tap) game.Tap(upgradeButton);
    game.Wait(1);
    EXPECT_EQ(Player().PrimaryCurrency(), 50) << "OK springs up under the finger";
    // A deliberate press on OK still works and costs a single gem for the single missing coin.
    game.Hammer("Top-up/OK");
    EXPECT_EQ(Player().PrimaryCurrency(), 49);
    EXPECT_EQ(Player().GetUpgradeIndex("purip"), 1);
}

TEST(UpgradeShop, TheLastUpgradeBouncesAndLeavesNothingToBuy) {
    UpgradeShopGame game({.level = 8, .upgrades = {{"pfryer", 1}}, .coins = 5000});
    game.Choose("Fryers");
    game.Tap("Offer/Upgrade");
    // Catches the picture in the middle of its bounce, while it is clearly larger than its normal
    // size.
    game.Wait(0.45f);
    EXPECT_GT(Item(FRYERS).itemImage->Object().LocalScale().x, 1.2f);
    EXPECT_EQ(Item(FRYERS).itemImage->sprite->name, "pani-puri/pan-2");
    EXPECT_TRUE(game.IsVisible("Fryers/Fully Upgraded"));
    EXPECT_FALSE(game.IsVisible("Fryers/Price"));

    game.Choose("Fryers");
    // A fully upgraded item still opens a panel, but with its final values and a closing button
    // instead of an offer.
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Fully upgraded!", "4", "3s"}));
    EXPECT_FALSE(game.Shows("Coins earned"));
    game.Choose("Great");
    EXPECT_TRUE(game.CanTap("Back"));
}

TEST(UpgradeShop, AnItemIsCoveredUntilItsLevelAndRevealedOnce) {
    UpgradeShopGame game({.level = 6});
    EXPECT_TRUE(game.IsVisible("Curd/Lid"));
    EXPECT_FALSE(game.IsVisible("Onion/Lid")) << "its level has passed";
    // Gives the lid time to come off. The stored 0 then marks the item as revealed but not
    // upgraded, and after the restart below the lid stays off.
    game.Wait(4);
    EXPECT_TRUE(game.IsVisible("Curd/Picture"));
    EXPECT_EQ(game.StoredInt("curdUpgrade"), 0);

    EXPECT_FALSE(game.IsVisible("Pomegranate/Price"));
    game.Choose("Pomegranate");
    EXPECT_TRUE(game.Shows("Reach Level 7 to unlock"));
    game.Choose("Lock Popup/OK");

    game.RestartToShop();
    EXPECT_FALSE(game.IsVisible("Curd/Lid"));
    EXPECT_TRUE(game.IsVisible("Pomegranate/Lid"));
}

TEST(UpgradeShop, ANewRestaurantRevealsItsItemsToOneSoundAndSellsThemMeanwhile) {
    UpgradeShopGame game({.level = 11, .coins = 5000});
    EXPECT_EQ(game.TimesPlayed("item-unlocked"), 1);
    const UpgradeItem& first = Item(0);
    game.Tap(first.Object());
    game.Wait(0.4f);
    // Confirms that the reveal is still running; otherwise the purchase below wouldn't interrupt
    // it.
    ASSERT_TRUE(first.lockItemImage->Object().IsActive());
    game.Choose("Offer/Upgrade");
    EXPECT_FALSE(first.lockItemImage->Object().IsActive());
    game.Wait(2);
    EXPECT_EQ(first.upgradeIndex, 1);
    // Both the item bought during its reveal and one left alone must end at normal size, so the
    // interrupted animation leaves no odd scale behind.
    for (const int position : {0, 1}) EXPECT_EQ(Item(position).itemImage->Object().LocalScale(), Vec2(1));
}

TEST(UpgradeShop, RecommendsAnUntouchedItemThenTheCheapestThenOneWithinReach) {
    struct Case {
        int upgradeLevel;
        std::map<std::string, int> upgrades;
        int coins;
        std::string recommended;
    };
    // With these prices, in the order of the shop. Later items are still covered.
    const std::vector<int> costs[] = {{0, 200, 500}, {0, 150, 300}, {0, 100, 450}, {0, 160, 300}, {0, 120, 320}};
    // A single coin can change the choice: with 121 coins cola at 120 is marked, with 120 it is
    // pfryer at 100. The last row has every upgrade bought, so even 9000 coins bring no marker.
    const Case cases[] = {
        {0, {}, 200, "puri"}, {0, {{"puri", 1}}, 200, "purip"},
        {0, {}, 121, "cola"}, {0, {}, 120, "pfryer"},
        {0, {}, 100, "puri"}, {1, {}, 150, "purip"},
        {2, {}, 9000, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases);
        UpgradeShopGame game(
            {.level = 2, .upgradeLevel = row.upgradeLevel, .upgrades = row.upgrades, .coins = row.coins});
        // Prices are replaced after the shop has opened but before Recommended waits for the
        // marker, so the choice is made from these numbers.
        for (int position = 0; position < std::ssize(costs); ++position) Item(position).costs = costs[position];
        EXPECT_EQ(game.Recommended(), row.recommended);
    }
}

TEST(UpgradeShop, TheMarkerMovesOnAfterAPurchaseAndEscapeLeaves) {
    UpgradeShopGame game({.level = 8, .coins = 5000});
    game.Choose("Puri");
    game.Choose("Offer/Upgrade");
    EXPECT_EQ(game.Recommended(), "purip");
    game.Key(Key::ESCAPE);
    game.AwaitLoading();
    EXPECT_EQ(Scenes::Current(), SceneHandler::MAP_SCENE);
}

TEST(UpgradeShop, ADownloadedRestaurantSellsEveryItemFromItsPackage) {
    UpgradeShopGame game({.level = 82, .coins = 1'000'000});
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GE(Shop().upgradeItems.size(), 12u);
    for (const Ref<UpgradeItem>& item : Shop().upgradeItems) {
        game.Tap(item->Object());
        game.Wait(0.5f);
        game.Choose("Offer/Upgrade");
        EXPECT_EQ(Player().GetUpgradeIndex(item->itemID), 1) << item->itemID;
    }
    // One item is also checked by a fixed id, since the loop takes its ids from whatever shop was
    // opened.
    EXPECT_EQ(Player().GetUpgradeIndex("rawC"), 1);
}
