/*
 * Tests the offers and questions that come up over the map: free gems after a shop visit or a
 * video, the gem counter that runs along with a purchase, and the request for a rating. The amount
 * of free gems is drawn by chance, so tests read it off the popup and expect exactly that much.
 * Map scrolling serves as the sign that a popup has let go of the screen: it is off while one is
 * open and must be on again afterwards.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "engine/draw/Camera.h"
#include "levels/map/ParallaxScrolling.h"
#include "support/ShopGame.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Gt;
using testing::Lt;

int OfferedGems(ShopGame& game, const std::string& popup) {
    // The label reads like "x3", and the digits after its first character are the amount.
    return std::stoi(game.TextOf(popup + "/Showcase/Amount").substr(1));
}

bool MapScrolls() { return ShopGame::Map().cam->GetComponent<ParallaxScrolling>()->IsEnabled(); }

// Closing the shop is what brings up the free gems, so nothing else is needed to call for the
// offer.
void VisitShop(ShopGame& game) {
    game.Choose("Shop");
    game.Choose("Close Shop");
}

TEST(FreeGems, FollowTheShopOnceAVisitAndArePaidOnceHoweverTheyAreTaken) {
    for (const bool watches : {false, true}) {
        SCOPED_TRACE(watches);
        ShopGame game(ShopGame::Shopper(0));
        VisitShop(game);
        const int offered = OfferedGems(game, "Free Gems Popup");
        EXPECT_FALSE(MapScrolls());
        game.WaitFor("Claim");
        // Remembered as a point on the screen, because the button may be gone by the time it is
        // tapped again.
        const Vec2 claim = game.PointOf(game.Find("Claim"));
        if (watches) {
            game.Choose("Watch");
            game.WaitFor("House Advertisement/Collect");
            game.Tap("House Advertisement/Collect");
            game.WaitUntil([&] { return game.Gems() > 0; }, 1);
        }
        // After a video this must bring nothing more. Without one it is the claim itself, and the
        // tap on Watch that follows must not pay a second time.
        game.DoubleTap(claim);
        game.Tap("Watch");
        game.Wait(2);
        EXPECT_EQ(game.Gems(), offered);
        EXPECT_TRUE(MapScrolls());

        VisitShop(game);
        // The offer comes once, and a further visit to the shop does not bring it back.
        EXPECT_FALSE(game.IsVisible("Free Gems Popup"));
    }
}

TEST(FreeGems, AVideoThatIsClosedEarlyLeavesTheOfferOpen) {
    ShopGame game(ShopGame::Shopper(0));
    VisitShop(game);
    game.Choose("Watch");
    game.Choose("House Advertisement/Close");
    EXPECT_EQ(game.Gems(), 0);
    game.Choose("Claim");
    EXPECT_GT(game.Gems(), 0);
}

// Closing the shop brings the offer up over the map, in the way of whatever the player was reaching for.
TEST(FreeGems, EitherOfferCanBeTurnedDownAndTheMapThenAnswers) {
    ShopGame game(ShopGame::Shopper(0, 3));
    game.Choose("Level Popup/Close");
    VisitShop(game);
    // Tapped while the offer is still on its way. The level must not open underneath it.
    game.Tap(game.Find("3"));
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsVisible("Level Popup"));
    game.WaitFor("Free Gems Popup/Claim");
    const Vec2 claim = game.PointOf(game.Find("Free Gems Popup/Claim"));
    game.Tap("Free Gems Popup/Close");
    // Lands where the claim button was while the popup closes, which must not pay.
    game.Tap(claim);
    game.Wait(1);
    EXPECT_EQ(game.Gems(), 0);
    EXPECT_FALSE(game.IsVisible("Free Gems Popup"));
    EXPECT_TRUE(MapScrolls());
    game.Choose("3");
    EXPECT_TRUE(game.CanTap("Level Popup/Play"));
    game.Choose("Level Popup/Close");
    VisitShop(game);
    // Turning the offer down uses it up, just as taking it does.
    EXPECT_FALSE(game.IsVisible("Free Gems Popup"));

    game.Choose("HUD/Free Gems");
    game.Choose("House Advertisement/Collect");
    // The video was watched to its end, but the gems are paid by the claim, so closing this popup
    // gives them up.
    game.Choose("Get Gems Popup/Close");
    EXPECT_FALSE(game.IsVisible("Get Gems Popup"));
    EXPECT_EQ(game.Gems(), 0);
}

TEST(FreeGems, TheMapsVideoBringsThreeGemsMoreOftenThanTwo) {
    ShopGame game(ShopGame::Shopper(0));
    std::map<int, int> timesOffered;
    for (int video = 0; video < 60; ++video) {
        game.Choose("HUD/Free Gems");
        game.Choose("House Advertisement/Collect");
        const int offered = OfferedGems(game, "Get Gems Popup");
        const int before = game.Gems();
        game.Choose("Claim");
        // Stops at the first wrong payment, since later amounts would build on it.
        ASSERT_EQ(game.Gems(), before + offered);
        ++timesOffered[offered];
    }
    EXPECT_EQ(timesOffered[2] + timesOffered[3], 60);
    // Seven in ten of 60 videos are 42. Even the lowest count allowed, 32, is more than half.
    EXPECT_NEAR(timesOffered[3], 42, 10);
}

TEST(Counters, CountFromWhatTheyShowToEachNewAmount) {
    struct Case {
        std::array<const char*, 2> taps;
        int gems;
    };
    ShopGame game(ShopGame::Shopper(100));
    game.Choose("HUD/Gems");
    // From 100 gems the pack adds 50 to make 150, and the booster then takes 30, which leaves 120.
    // The counter is thus seen going both up and down.
    for (const Case& c : {Case{{"Gem Pack 1/Get", "Buy"}, 150}, Case{{"Boosters Tab", "Instant Cook/Get"}, 120}}) {
        const int before = std::stoi(game.TextOf("Counters/Gems"));
        game.Choose(c.taps[0]);
        // Tap does not wait as Choose does, so the frames below catch the counter from its start.
        game.Tap(c.taps[1]);
        std::vector<int> shown;
        for (int frame = 0; frame < 150; ++frame) {
            game.Frames();
            shown.push_back(std::stoi(game.TextOf("Counters/Gems")));
        }
        // At least one amount strictly between the two ends must be seen; a counter that jumps
        // would show none.
        EXPECT_THAT(shown, Contains(AllOf(Gt(std::min(before, c.gems)), Lt(std::max(before, c.gems)))));
        EXPECT_TRUE(c.gems > before ? std::ranges::is_sorted(shown) : std::ranges::is_sorted(shown, std::greater()));
        EXPECT_EQ(shown.back(), c.gems);
        game.Wait(2);
    }
}

TEST(RateUs, EitherAnswerIsKeptAndOnlyFiveStarsOpenASafeStorePage) {
    struct Case {
        const char* button;
        const char* link;
        bool isAnswer;
        size_t pagesOpened;
    };
    // Only web and store links are opened. With an empty or a file link five stars still count as
    // an answer but open nothing, and closing the popup is no answer at all.
    for (const Case& c :
         {Case{"Five Stars", "https://example.com/game", true, 1},
          Case{"Five Stars", "market://details?id=com.ostra.pantrybloom", true, 1}, Case{"Five Stars", "", true, 0},
          Case{"Five Stars", "file:///bin/sh", true, 0}, Case{"One To Four Stars", "https://example.com/game", true, 0},
          Case{"Rate Us Popup/Close", "https://example.com/game", false, 0}}) {
        SCOPED_TRACE(std::string(c.button) + " " + c.link);
        ShopGame game;
        // Set before the game opens, so that it starts with this link.
        game.options.configuration["storeLink"] = c.link;
        game.Open({.level = 13});
        game.DoubleTap(c.button);
        game.Wait(0.5f);
        // A missing value compares unequal to the text, so the row that closes the popup needs no
        // case of its own.
        EXPECT_EQ(game.StoredText("RateUsClicked") == "clicked", c.isAnswer);
        EXPECT_EQ(game.device.links.size(), c.pagesOpened);
        EXPECT_FALSE(game.IsVisible("Rate Us Popup"));
        EXPECT_TRUE(MapScrolls());

        // Holds even where the popup was closed without an answer.
        game.RestartToMap();
        EXPECT_FALSE(game.IsVisible("Rate Us Popup")) << "a milestone asks once";
    }
}

}  // namespace
