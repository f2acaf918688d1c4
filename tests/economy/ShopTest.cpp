/*
 * Plays the in-game shop through its own buttons and checks what the player owns, sees and has
 * stored afterwards. ShopGame drives the map, while TestShift drives a shift that ended too early.
 * A real-money purchase takes two steps, a price button and then Buy or Cancel in the test store's
 * dialog, so a test can hide the shop or restart the game between paying and being credited. Each
 * test starts a game of its own, and expected totals are worked out from the purse it starts with.
 */
#include "economy/shop/InGameShopPopUp.h"
#include "economy/store/GemPackPanels.h"
#include "economy/store/IAPManager.h"
#include "engine/outside/Outside.h"
#include "engine/scene/Templates.h"
#include "levels/LevelManager.h"
#include "services/ads/AdsControl.h"
#include "services/ads/HouseAds.h"
#include "support/ShopGame.h"
#include "support/TestShift.h"

namespace {

using testing::ElementsAre;

// Checks that each tab is either chosen or idle, never both, and that its page shows exactly when
// it is chosen. Since the result lists every open page, ElementsAre with one name also proves that
// the other two are closed.
std::vector<std::string> OpenPages(ShopGame& game) {
    std::vector<std::string> open;
    for (const std::string tab : {"Boosters", "Gems", "Bundles"}) {
        EXPECT_NE(game.IsVisible(tab + " Tab/Chosen"), game.IsVisible(tab + " Tab/Idle"));
        EXPECT_EQ(game.IsVisible(tab + " Tab/Chosen"), game.IsVisible(tab + " Page"));
        if (game.IsVisible(tab + " Page")) open.push_back(tab);
    }
    return open;
}

/// Gems, coins and the six boosters of the special offer.
std::vector<int> Holdings() {
    // The order matters: the special offer test reads this list by index, with gems at 0, coins at
    // 1 and the boosters from 2 to 7.
    const PlayerManager& player = ShopGame::Player();
    return {player.PrimaryCurrency(), player.SecondaryCurrency(), player.InstantCook(),    player.PriceDoubler(),
            player.BurnProof(),       player.Extra3Cust(),        player.Extra30Seconds(), player.Dazzlers()};
}

/// The store's answer comes when the shop has gone.
void PayWithShopClosed(ShopGame& game, std::string_view price) {
    game.Choose(price);
    // Hiding the view between the price tap and Buy makes the payment succeed while the shop is
    // closed.
    game.Map().inGameShopPopUpView->HideView();
    game.Choose("Buy");
}

TEST(Shop, EachWayInOpensItsTab) {
    struct Case {
        const char* control;
        const char* tab;
    };
    ShopGame game({.level = 8, .knowsEverything = true, .levelBoosters = 0});
    game.Map().freeGemsPopup->Destroy();
    if (game.IsVisible("Level Popup")) game.Choose("Level Popup/Close");
    // HUD/Shop is listed twice because its tab depends on what came before: Boosters at first, but
    // Gems once HUD/Gems has been used. Bundles is chosen before each closing, so the result can't
    // simply be the tab that was left open.
    for (const Case& c : {Case{"HUD/Shop", "Boosters"}, Case{"HUD/Gems", "Gems"}, Case{"HUD/Shop", "Gems"},
                          Case{"HUD/Coins", "Boosters"}, Case{"HUD/Gems", "Gems"}}) {
        SCOPED_TRACE(c.control);
        game.Choose(c.control);
        EXPECT_THAT(OpenPages(game), ElementsAre(c.tab));
        game.Choose("Bundles Tab");
        EXPECT_THAT(OpenPages(game), ElementsAre("Bundles"));
        game.Choose("Close Shop");
    }

    game.Choose("Level 8");
    // The player was given levelBoosters of 0, and tapping a booster in the level popup is
    // expected to replace that popup with the Boosters page.
    game.Choose("Level Popup/Instant cook");
    EXPECT_FALSE(game.IsVisible("Level Popup"));
    EXPECT_THAT(OpenPages(game), ElementsAre("Boosters"));
}

TEST(Shop, EachBoosterNeedsItsWholePriceAndChargesOnceForADoubleTap) {
    struct Case {
        std::string name;
        int price;
        // A pointer to the getter, so one loop can read a different booster's count in each row.
        int (PlayerManager::*owned)() const;
    };
    const Case cases[] = {
        {"Instant Cook", 30, &PlayerManager::InstantCook},    {"Double Coins", 45, &PlayerManager::PriceDoubler},
        {"Burn Proof", 24, &PlayerManager::BurnProof},        {"Soft Cone", 36, &PlayerManager::Dazzlers},
        {"+3 Customers", 120, &PlayerManager::Extra3Cust},    {"+30 Seconds", 120, &PlayerManager::Extra30Seconds},
        {"Second Chance", 120, &PlayerManager::SecondChance},
    };
    // Level 20 is the highest unlock level used in the locked booster test below, so the boosters
    // checked there are open here too.
    ShopGame game(ShopGame::Shopper(0, 20));
    game.Choose("Shop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = (game.Player().*c.owned)();
        // One gem short must be refused without touching the purse, and must lead to the Gems
        // page. The loop then returns to Boosters for the next purchase.
        game.Player().SetPrimaryCurrency(c.price - 1);
        game.Choose(c.name + "/Get");
        EXPECT_TRUE(game.Shows("You don't have enough gems to purchase boosters"));
        EXPECT_THAT(OpenPages(game), ElementsAre("Gems"));
        EXPECT_EQ(game.Gems(), c.price - 1);
        game.Choose("OK");
        game.Choose("Boosters Tab");

        // Enough for exactly two purchases. For Instant Cook that is 60 gems: the double tap
        // leaves 30, the next tap leaves 0, and two lots of 3 raise the count by 6. A double tap
        // that charged twice would already show 0 at the first check.
        game.Player().SetPrimaryCurrency(2 * c.price);
        game.DoubleTap(c.name + "/Get");
        EXPECT_EQ(game.Gems(), c.price);
        game.Choose(c.name + "/Get");
        game.Wait(1);
        EXPECT_EQ(game.TextOf("Reward Popup"), "3");
        EXPECT_EQ(game.Gems(), 0);
        EXPECT_EQ((game.Player().*c.owned)(), before + 6);
        EXPECT_EQ(game.TextOf(c.name + "/Owned"), std::to_string(before + 6));
    }
}

TEST(Shop, PayingForABoosterBringsNoInterstitial) {
    ShopGame game(ShopGame::Shopper(100));
    game.Stored().Delete("removeads");
    // An interstitial is requested and given its loading time first. Without one at hand, a count
    // that stays empty would prove little.
    AdsControl::instance->LoadInterstitialads();
    game.Wait(HouseAds::LOADING_TIME);
    LevelManager::instance->levelIndex = 12;  // Counts of a shift's result bring one from the fifth level on.
    game.Choose("Shop");
    game.Choose("Instant Cook/Get");
    game.Wait(2);
    // 100 less the price of 30 shows that the purchase really went through before the interstitial
    // count is checked.
    EXPECT_EQ(game.Gems(), 70);
    EXPECT_FALSE(game.StoredInt("countShowInterstitial"));
}

TEST(Shop, ALockedBoosterTellsWhatItIsButIsNotSold) {
    struct Case {
        std::string name;
        int unlockLevel;
    };
    for (const Case& c :
         {Case{"Instant Cook", 3}, Case{"Double Coins", 5}, Case{"Burn Proof", 8}, Case{"Soft Cone", 20}}) {
        // Each booster is tried on both sides of its boundary. Burn Proof at level 7 is locked and
        // the purse stays at 100; at level 8 it is sold and the purse drops. The info popup must
        // name the booster in both cases.
        for (const int level : {c.unlockLevel - 1, c.unlockLevel}) {
            SCOPED_TRACE(c.name + " at " + std::to_string(level));
            const bool isLocked = level < c.unlockLevel;
            ShopGame game(ShopGame::Shopper(100, level));
            if (game.IsVisible("Level Popup")) game.Choose("Level Popup/Close");
            game.Choose("Shop");
            EXPECT_EQ(game.IsVisible(c.name + "/Lock"), isLocked);
            EXPECT_EQ(game.IsVisible(c.name + "/Quantity"), !isLocked);
            game.Choose(c.name + "/Info");
            EXPECT_EQ(game.TextOf("Booster Info/Title"), c.name);
            game.Choose("OK");
            game.Choose(c.name + "/Get");
            EXPECT_EQ(game.Gems() == 100, isLocked);
        }
    }
}

TEST(Purchases, EachGemPackIsCreditedWhenBoughtAndNotWhenCancelled) {
    ShopGame game(ShopGame::Shopper(0));
    game.Choose("HUD/Gems");
    EXPECT_EQ(game.TextOf("Gem Pack 1/Get"), "$0.99");
    int pack = 0, total = 0;
    for (const int gems : {50, 120, 260, 700, 1500}) {
        // The pack number rises once per round, so names run from Gem Pack 1 to Gem Pack 5 in step
        // with the gem amounts.
        const std::string price = "Gem Pack " + std::to_string(++pack) + "/Get";
        game.Purchase(price, "Cancel");
        EXPECT_EQ(game.Gems(), total);
        game.Purchase(price);
        // The running total grows inside the check: 50, 170, 430, 1130, 2630. The cancelled
        // attempt before it must still show the previous total.
        EXPECT_EQ(game.Gems(), total += gems);
    }
    // Reading the purse again after a restart proves that the credited gems were saved and not
    // just displayed.
    game.RestartToMap();
    game.Choose("HUD/Gems");
    EXPECT_EQ(game.Gems(), total);
}

TEST(Purchases, TheSpecialOfferGivesItsBundleAndClosesItself) {
    ShopGame game(ShopGame::Shopper(0));
    const std::vector<int> before = Holdings();
    game.Choose("Shop");
    game.Choose("Bundles Tab");
    game.Choose("Special Offer");
    game.Purchase("Special Offer Popup/Get", "Cancel");
    EXPECT_EQ(Holdings(), before);

    game.Purchase("Special Offer Popup/Get");
    // A second tap on the same button right after paying must not bring up another purchase dialog
    // while the popup is still closing.
    game.Choose("Special Offer Popup/Get");
    EXPECT_FALSE(game.IsVisible("Test Purchase"));
    // Gems are compared with a plain 200 because this shopper began with none; the other entries
    // are measured against what was held before.
    EXPECT_THAT(Holdings(), ElementsAre(200, before[1] + 2000, before[2] + 5, before[3] + 5, before[4] + 5,
                                        before[5] + 2, before[6] + 2, before[7] + 5));
    EXPECT_FALSE(game.StoredInt("no Ad Purchased"));
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("Special Offer Popup"));

    // The offer can still be opened after it was bought, this time closed by hand.
    game.Choose("Special Offer");
    game.Choose("Special Offer Popup/Close");
    EXPECT_FALSE(game.IsVisible("Special Offer Popup"));
}

TEST(Purchases, NoAdsLeavesTheShopForGoodOnceItIsBought) {
    ShopGame game(ShopGame::Shopper(0));
    const std::vector<int> before = Holdings();
    game.Choose("Shop");
    game.Purchase("No Ads/Get", "Cancel");
    EXPECT_FALSE(game.StoredInt("no Ad Purchased"));
    game.Purchase("No Ads/Get");
    EXPECT_EQ(game.StoredInt("no Ad Purchased"), 1);
    EXPECT_EQ(Holdings(), before);
    EXPECT_FALSE(game.IsVisible("No Ads"));

    game.RestartToMap();
    game.Choose("Shop");
    EXPECT_FALSE(game.IsVisible("No Ads"));
}

TEST(Purchases, WhatIsPaidForWithItsViewClosedWaitsOverARestartAndIsCreditedOnce) {
    struct Case {
        // The controls to tap, in order, to reach the view that sells the product.
        std::vector<const char*> way;
        const char* price;
        int gems;
        bool stopsAds;
    };
    for (const Case& c : {Case{{"HUD/Gems"}, "Gem Pack 2/Get", 120, false},
                          Case{{"Shop", "Bundles Tab", "Special Offer"}, "Special Offer Popup/Get", 200, false},
                          Case{{"Shop"}, "No Ads/Get", 0, true}}) {
        SCOPED_TRACE(c.price);
        ShopGame game(ShopGame::Shopper(0));
        for (const char* control : c.way) game.Choose(control);
        PayWithShopClosed(game, c.price);
        game.RestartToMap();
        // The restart alone credits nothing; the paid product waits until its view is opened.
        EXPECT_EQ(game.Gems(), 0);
        EXPECT_FALSE(game.StoredInt("no Ad Purchased"));

        // The first visit collects what was paid for and the second proves it isn't collected
        // again. For Gem Pack 2 the purse reads 120 both times, not 240.
        for (int visit = 0; visit < 2; ++visit) {
            for (const char* control : c.way) game.Choose(control);
            EXPECT_EQ(game.Gems(), c.gems);
            EXPECT_EQ(game.StoredInt("no Ad Purchased") == 1, c.stopsAds);
            game.RestartToMap();
        }
    }
}

TEST(Purchases, TwoOpenPanelsCreditAPackOnce) {
    ShopGame game(ShopGame::Shopper(0));
    game.Choose("HUD/Gems");
    const Ref<SceneObject> page = game.Map().inGameShopPopUpView->gemsPanel;
    // A copy of the gems panel under the same parent gives two handlers listening at once. If the
    // copy were inactive the test would pass without testing anything, hence the ASSERT. The pack
    // must add 260, not 520.
    ASSERT_TRUE(Instantiate(page, page->Parent())->GetComponent<MiniIAPHandler>()->IsActiveAndEnabled());
    game.Purchase("Gem Pack 3/Get");
    EXPECT_EQ(game.Gems(), 260);
}

/// A store that never answers.
struct AbsentStore final : Store {
    // Dropping the listener means the manager never hears that the store is ready, so it stays
    // uninitialized.
    void Initialize(StoreListener&, const std::vector<ProductDefinition>&) override {}
    const Product* FindProduct(std::string_view) const override { return nullptr; }
    void InitiatePurchase(std::string_view) override { ADD_FAILURE() << "asked before it was ready"; }
    void DeliverPendingPurchases() override { ADD_FAILURE() << "asked before it was ready"; }
};

TEST(Purchases, UntilTheStoreIsReadyPacksShowTheirOwnPricesAndAreNotSold) {
    // Declared before the game so that it is destroyed after it; Outside keeps only a pointer to
    // it.
    AbsentStore store;
    ShopGame game(ShopGame::Shopper(0));
    Outside::Get().store = &store;
    // The existing manager has already met the usual store. Emptying the instance before copying
    // it lets the copy start afresh against the silent store.
    const Ref<IAPManager> ready = std::exchange(IAPManager::instance, nullptr);
    Instantiate(ready, nullptr);

    game.Choose("HUD/Gems");
    // The space tells the two sources apart: this is the panel's own text, while the store's price
    // reads "$0.99" without it.
    EXPECT_EQ(game.TextOf("Gem Pack 1/Get"), "$ 0.99");
    game.Choose("Gem Pack 1/Get");
    EXPECT_TRUE(game.log.Contains("BuyProductID FAIL. Not initialized."));
    EXPECT_EQ(game.Gems(), 0);
}

// Starts a five-dish shift with no gems, so that asking for the extra customers offer brings up
// the gem packs instead.
class EndOfShiftGems : public testing::Test {
protected:
    /// Without gems, asks for the offer of a lost shift.
    void AskForTheOffer() {
        game.ServeUntilOver();
        game.Press("Extra Customers/Buy");
        game.Wait(0.5f);
    }

    // Stores a one-element JSON list, as if a purchase had been paid for but not delivered. Call
    // it before AskForTheOffer, which opens the packs that look for it.
    void LeavePending(const std::string& product) {
        game.Stored().Set("TestStorePending", R"(["com.ostra.pantrybloom.)" + product + R"("])");
    }

    TestShift game{{LevelTarget::DISHES, 5}, {.level = 8, .knowsEverything = true, .gems = 0, .offers = 0}};
};

TEST_F(EndOfShiftGems, APackPaysForTheOffer) {
    AskForTheOffer();
    game.Press("Gem Pack 2/Get");
    game.Press("Cancel");
    EXPECT_EQ(game.Player().PrimaryCurrency(), 0);
    game.Press("Gem Pack 2/Get");
    game.Press("Test Purchase/Buy");
    // Buying the pack doesn't accept the offer by itself, so it is pressed again. The 120 gems
    // less the offer's 50 leave 70, and the shift goes on.
    game.Press("Extra Customers/Buy");
    EXPECT_EQ(game.Player().PrimaryCurrency(), 70);
    EXPECT_FALSE(game.Shift().IsOver());
}

TEST_F(EndOfShiftGems, APendingPackArrivesAndBringsTheOfferBack) {
    LeavePending("gems_pack_1");
    AskForTheOffer();
    // Gem pack 1 brings 50 gems, exactly the offer's price, so the offer can be tapped again at
    // once.
    EXPECT_EQ(game.Player().PrimaryCurrency(), 50);
    EXPECT_TRUE(game.CanTap("Extra Customers/Buy"));
}

TEST_F(EndOfShiftGems, APendingProductOfTheMapDoesNotCloseThePacks) {
    LeavePending("special_offer_1");
    AskForTheOffer();
    EXPECT_TRUE(game.CanTap("Gem Pack 1/Get"));
    // The product isn't one of the gem packs, so it must stay in the pending list instead of being
    // consumed here.
    EXPECT_THAT(*game.StoredText("TestStorePending"), testing::HasSubstr("special_offer_1"));
}

}  // namespace
