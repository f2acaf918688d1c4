/*
 * Plays purchases through the store's own dialog, with the fixture as the store's listener. A test
 * starts a purchase and taps a button, and the outcome comes back through the callbacks, which
 * note it in credited or failures. Both lists belong to the fixture and not to the game, so they
 * run on over a Launch and can show what a restart delivers again.
 */
#include "engine/outside/Outside.h"
#include "engine/outside/Store.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string GEMS = "com.ostra.pantrybloom.gems_pack_2";
const std::string NO_ADS = "com.ostra.pantrybloom.no_ads";

class TestStoreTest : public GameTest, public StoreListener {
protected:
    static Store& TheStore() { return *Outside::Get().store; }

    void SetUp() override { Launch(); }

    void Launch() {
        // Launch doubles as a restart in mid-test, so a game that still runs is ended first.
        game.Kill();
        game.StartFixture("Fixtures/Services");
        TheStore().Initialize(*this, {{GEMS}, {"unlisted"}, {NO_ADS, ProductType::NON_CONSUMABLE}});
    }

    void Answer(const std::string& id, std::string_view button) {
        TheStore().InitiatePurchase(id);
        // The dialog needs a moment to come up before its button can be tapped.
        game.Wait(0.5f);
        game.Tap(button);
    }

    void OnInitialized() override {}
    void OnInitializeFailed(const std::string& reason) override { failures.push_back(reason); }
    void OnPurchaseFailed(const Product&, const std::string& reason) override { failures.push_back(reason); }

    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        if (!canCredit) return PurchaseProcessingResult::PENDING;
        // The credit is noted before the nested delivery, at a time when the store has not yet
        // heard COMPLETE for it. A store that handed out the same purchase again would come back
        // in here.
        credited.push_back(product.definition.id);
        // As a view does that the purchase opens.
        TheStore().DeliverPendingPurchases();
        return PurchaseProcessingResult::COMPLETE;
    }

    bool canCredit = true;
    std::vector<std::string> credited;
    std::vector<std::string> failures;
};

TEST_F(TestStoreTest, TheDialogNamesTheProductAndCancellingBuysNothing) {
    TheStore().InitiatePurchase(GEMS);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("120 Gems") && game.Shows("$1.99") && game.Shows("Nothing will be charged"));
    game.Tap("Cancel");

    Launch();
    EXPECT_THAT(credited, IsEmpty());
    EXPECT_THAT(failures, ElementsAre("UserCancelled"));
}

TEST_F(TestStoreTest, APurchaseStaysPendingOverRestartsUntilItIsConfirmedOnce) {
    canCredit = false;
    Answer(GEMS, "Buy");
    // Two purchases of one product are kept apart: both are credited later.
    Answer(GEMS, "Buy");
    Launch();
    EXPECT_TRUE(TheStore().FindProduct(GEMS)->hasReceipt);

    canCredit = true;
    TheStore().DeliverPendingPurchases();
    EXPECT_THAT(credited, ElementsAre(GEMS, GEMS));
    // A confirmed purchase that came back would add a third entry.
    Launch();
    EXPECT_THAT(credited, ElementsAre(GEMS, GEMS));
    EXPECT_FALSE(TheStore().FindProduct(GEMS)->hasReceipt);
}

TEST_F(TestStoreTest, WhatIsOwnedOrUnlistedIsNotSold) {
    Answer(NO_ADS, "Buy");
    Launch();
    TheStore().InitiatePurchase(NO_ADS);
    TheStore().InitiatePurchase("unlisted");
    game.Wait(0.5f);

    EXPECT_FALSE(game.IsVisible("Buy"));
    EXPECT_THAT(credited, ElementsAre(NO_ADS));
    // One reason for each refused call, in the order of the calls.
    EXPECT_THAT(failures, ElementsAre("DuplicateTransaction", "ProductUnavailable"));
}

}  // namespace
