#include "services/ads/AdsControl.h"
#include "services/ads/HouseAds.h"
#include "support/GameTest.h"

namespace {

/// The first interstitial is asked for four seconds after the launch.
constexpr float UNTIL_FIRST_INTERSTITIAL = 4.1f + HouseAds::LOADING_TIME;

class AdsControlTest : public GameTest {
protected:
    void Launch() {
        game.StartFixture("Fixtures/Services");
        game.Wait(UNTIL_FIRST_INTERSTITIAL);
    }

    /// Asks for an interstitial, and closes the one that comes.
    bool GetsInterstitial() {
        AdsControl::instance->ShowAdsInter();
        game.Wait(0.5f);
        const bool shows = game.Shows("Advertisement");
        if (shows) game.Tap("House Advertisement/Close");
        return shows;
    }
};

TEST_F(AdsControlTest, EveryInterstitialTakesThreeMinutesToLoad) {
    game.Stored().Set("countShowInterstitial", 7);
    game.StartFixture("Fixtures/Services");
    EXPECT_TRUE(AdsControl::instance->CheckInterAds());
    game.Wait(UNTIL_FIRST_INTERSTITIAL - 2);
    EXPECT_FALSE(GetsInterstitial());
    game.Wait(2);
    EXPECT_TRUE(GetsInterstitial());

    game.Wait(HouseAds::LOADING_TIME - 2);
    EXPECT_FALSE(GetsInterstitial());
    game.Wait(2);
    EXPECT_TRUE(GetsInterstitial());
    EXPECT_EQ(game.StoredInt("countShowInterstitial"), 9);
}

TEST(AdsControl, StoredFlagsStopInterstitialsButNoRewardedVideo) {
    struct Case {
        const char* key;
        int value;
        bool isSetBeforeLoading, shows;
    };
    for (const Case c :
         {Case{"removeads", 1, true, false}, Case{"removeads", 1, false, false}, Case{"removeads", 2, true, false},
          Case{"removeads", 2, false, true}, Case{"no Ad Purchased", 1, false, false}}) {
        TestGame game;
        if (c.isSetBeforeLoading) game.Stored().Set(c.key, c.value);
        game.StartFixture("Fixtures/Services");
        game.Wait(UNTIL_FIRST_INTERSTITIAL);
        game.Stored().Set(c.key, c.value);
        AdsControl::instance->ShowAdsInter();
        AdsControl::instance->ShowAdsInter();
        game.Wait(0.5f);
        EXPECT_EQ(game.Shows("Advertisement"), c.shows) << c.key << " " << c.value << " " << c.isSetBeforeLoading;
        EXPECT_TRUE(AdsControl::instance->CheckIsReadlyAds());
    }
}

TEST_F(AdsControlTest, TheGameStandsStillUnderAnInterstitialWhichGoesByItself) {
    Launch();
    bool hasGoneOn = false;
    AdsControl::instance->After(
        1, [&] { hasGoneOn = true; }, Clock::REAL);
    AdsControl::instance->ShowAdsInter();
    game.Wait(4.5f);
    EXPECT_FALSE(hasGoneOn);

    game.Wait(2);
    EXPECT_FALSE(game.Shows("Advertisement"));
    EXPECT_TRUE(hasGoneOn);
}

TEST_F(AdsControlTest, OnlyTheLatestCallerIsRewardedOnceAndAlsoWhilePaused) {
    Launch();
    Time::SetScale(0);
    std::string rewarded;
    AdsControl::instance->ShowAds([&] { rewarded += "first"; });
    AdsControl::instance->ShowAds([&] { rewarded += "second"; });
    game.WaitFor("Collect");
    game.Tap("Collect");
    game.Wait(0.1f);
    EXPECT_EQ(rewarded, "");

    game.Wait(0.15f);
    EXPECT_EQ(rewarded, "second");
    game.Wait(10);
    EXPECT_EQ(rewarded, "second");
    EXPECT_FALSE(game.Shows("Advertisement"));
}

TEST_F(AdsControlTest, ClosingAVideoEarlyGivesNoRewardButPutsOffTheInterstitial) {
    Launch();
    bool isRewarded = false;
    AdsControl::instance->ShowAds([&] { isRewarded = true; });
    game.Wait(4.5f);
    EXPECT_EQ(game.TextOf("Countdown"), "1");
    game.Tap("Close");

    EXPECT_FALSE(GetsInterstitial());
    game.Wait(HouseAds::LOADING_TIME);
    EXPECT_TRUE(GetsInterstitial());
    EXPECT_FALSE(isRewarded);
}

TEST_F(AdsControlTest, WithoutAVideoTheCallerHearsSoAtOnce) {
    game.StartEmpty();
    bool hasFailed = false;
    SceneObject::Create("Not started yet")->AddComponent<AdsControl>()->ShowAds([] {}, [&] { hasFailed = true; });
    EXPECT_TRUE(hasFailed);
}

}  // namespace
