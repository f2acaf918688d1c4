/*
 * Opens the popup of a level on the map and checks what it shows and what its buttons do. The
 * tests change the player's coins, the boosters' unlock levels or the loaded shift directly, then
 * open the popup, so they rely on it reading these values anew when it opens. Two tests go on into
 * the restaurant to see that the chosen shift and booster arrive there.
 */
#include "economy/upgrades/UpgradeData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "framework/profile/PlayerManager.h"
#include "levels/LevelManager.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/LevelConfig.h"
#include "levels/map/MapGame.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/boosters/BoostManager.h"

namespace {

// The object must carry an Image with a sprite.
std::string SpriteOf(SceneObject& object) { return object.GetComponent<Image>()->sprite->name; }

TEST(LevelPopup, ShowsTheShiftItsStarsAndWhereTheKeyIs) {
    MapGame game;
    // Five finished levels and one shift won in the sixth, so the popup must offer shift 2, with
    // one full star and one empty.
    game.OpenMap({{3, 3, 3, 3, 3, 1}});
    game.Choose("Level 6");
    EXPECT_TRUE(game.Shows("Level 6 - 2"));
    EXPECT_EQ(game.TextOf("Target"), "x" + std::to_string(LevelManager::instance->GetCurrentLevelData(5)->targetValue));
    EXPECT_EQ(SpriteOf(game.Find("Stars/Star 0")), "kit/icon-star");
    EXPECT_EQ(SpriteOf(game.Find("Stars/Star 1")), "kit/icon-star-empty");
    // Level 6 keeps its key on the second shift, hence at Star 1, counted from 0.
    EXPECT_EQ(game.Find("Stars/Key").Position(), game.Find("Stars/Star 1").Position());
}

TEST(LevelPopup, PlayStartsTheLevelAndSpendsAPickedBoosterOnce) {
    MapGame game;
    game.Prepare(MapPlayer::After(3));
    // Opens the booster to this player, and has to be set before the map is entered.
    BoostManager::instance->instaCookLevel = 1;
    game.EnterMap();
    const int owned = PlayerManager::instance->InstantCook();
    game.Choose("Level 4");
    game.Choose("Instant cook");
    // The second tap on Play and the late tap on the booster must both have no effect. Otherwise
    // the booster could be spent twice or given back.
    game.DoubleTap("Level Popup/Play");
    game.Tap("Instant cook");
    game.WaitUntil([] { return Scenes::Current() == 2; });
    EXPECT_EQ(LevelManager::instance->levelIndex, 3);
    EXPECT_EQ(PlayerManager::instance->InstantCook(), owned - 1);
}

TEST(LevelPopup, RecommendsTheBoosterThatSuitsTheShift) {
    using enum LevelTarget;
    struct Case {
        LevelTarget target;
        bool forbidsBurning;
        bool isOffered;
        const char* booster;
    };
    MapGame game;
    game.OpenMap({{1}});
    // A ban on burning goes before the target: COINS with the ban suggests "Burn proof", without
    // it "Double coins". LIKES suggests "Instant cook" even while the boosters are closed, whereas
    // COINS and DISHES then suggest nothing.
    for (const Case& c : {Case{COINS, true, true, "Burn proof"}, Case{COINS, false, true, "Double coins"},
                          Case{DISHES, false, true, "Instant cook"}, Case{LIKES, true, false, "Instant cook"},
                          Case{COINS, false, false, nullptr}, Case{DISHES, true, false, nullptr}}) {
        BoostManager& boosts = *BoostManager::instance;
        // The player stands at level 2, so 1 makes all three boosters available and 9 puts them
        // out of reach.
        boosts.instaCookLevel = boosts.priceDoublerLevel = boosts.burnProofLevel = c.isOffered ? 1 : 9;
        LevelConfig& shift = *LevelManager::instance->GetCurrentLevelData(1);
        shift.levelTarget = c.target;
        shift.specialConstraint = c.forbidsBurning ? SpecialConstraint::NO_BURN : SpecialConstraint::NO_CONSTRAINT;

        game.Choose("Level 2");
        EXPECT_EQ(game.IsVisible("Rule"), c.forbidsBurning);
        // An assertion, because the lookups that follow need the badge to be there.
        ASSERT_EQ(game.IsVisible("Recommended"), c.booster != nullptr);
        if (c.booster) {
            EXPECT_EQ(game.Find("Recommended").Position().x, game.Find(c.booster).Position().x);
        }
        game.Choose("Level Popup/Close");
    }
}

TEST(LevelPopup, HintsAtAnUpgradeFromTheCoinThatPaysForIt) {
    MapGame game;
    game.OpenMap({});
    int cheapest = INT_MAX;
    for (const auto& item : LoadUpgrades(*RestaurantManager::instance->GetRestaurantConfig(1))->upgradesData) {
        // Only items open at level 1 count, and upgradeCost.at(1) is the price of the first step
        // up from level 0.
        if (item->opensAtLevel <= 1) cheapest = std::min(cheapest, item->upgradeCost.at(1));
    }
    // The exact price must bring up the hint and one coin less must not, which fixes the limit to
    // the coin.
    for (const int coins : {cheapest, cheapest - 1}) {
        PlayerManager::instance->SetSecondaryCurrency(coins);
        game.Choose("Level 1");
        EXPECT_EQ(game.Shows("ready to buy"), coins == cheapest);
        game.Choose("Level Popup/Close");
    }
}

TEST(LevelPopup, AFinishedLevelLeadsToTheExtraShiftOfAnEarlierSegment) {
    MapGame game;
    // Stored before the map opens, so that it is already in place when the map reads the progress.
    game.Stored().Set("PART_PREF0", std::int64_t{1});
    game.OpenMap(MapPlayer::After(19, 2, 1));
    game.ScrollTo(game.Level(18));
    game.Choose("Level 18");
    EXPECT_EQ(game.TextOf("No Job Popup/Number"), "18");

    game.Choose("Find Extra Shift");
    // Level 18 has nothing left to play, so the search leads back to level 2, and the map must
    // have moved there too.
    EXPECT_TRUE(game.Shows("Level 2 - 3"));
    EXPECT_TRUE(game.Shows("Extra Shift"));
    EXPECT_TRUE(game.IsVisible("Level 2"));

    game.Tap("Level Popup/Play");
    game.WaitUntil([] { return Scenes::Current() == 2; });
    EXPECT_EQ(LevelManager::instance->gameResultData->subLevelIndex, 3);
}

}  // namespace
