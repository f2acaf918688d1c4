/*
 * Starts the whole game over a store that the test has filled, then looks at what the player holds
 * and at what was written back. The stored text can pass through three keys: the profile in use, a
 * copy of one that did not read cleanly, and the last good start to fall back on. Damaged text
 * must neither stop the game nor vanish, and what replaces it must read without complaint at the
 * next start. The last test checks the rules for a player's place by themselves, without a game.
 */
#include <fmt/format.h>

#include <limits>

#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "framework/profile/PlayerManager.h"
#include "framework/profile/ProfileRules.h"
#include "framework/scenes/SceneHandler.h"
#include "levels/LevelManager.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "levels/restaurants/RestaurantManager.h"
#include "support/GameTest.h"

using testing::HasSubstr;

namespace {

const std::string PROFILE = "PLAYER_DATA_PREFS";
const std::string DAMAGED = "PLAYER_DATA_PREFS_DAMAGED";
const std::string LAST_GOOD = "PLAYER_DATA_PREFS_LAST_GOOD";

using ProfileTest = GameTest;

// Looks the instance up at each call, so the tests can use it again after a restart.
PlayerManager& Player() { return *PlayerManager::instance; }

/// A profile with 777 coins and these further members.
std::string ProfileWith(const std::string& members) { return R"({"consumableData":{"sc":[777]},)" + members + "}"; }

// The doubled braces are literal ones for fmt. The progresses go in as they are, so an empty
// string gives an empty list.
std::string AtPlace(int region, const std::string& progresses) {
    return ProfileWith(fmt::format(R"("regionInfo":{{"regionIndex":{},"regionProgresses":[{}]}})", region, progresses));
}

// Joins without a trailing comma: three times x gives x,x,x.
std::string Repeated(const std::string& element, int times) {
    return fmt::format("{}", fmt::join(std::vector(times, element), ","));
}

// Reads the game's own tables, so a game must have been started first.
const std::vector<RestaurantConfigHolder>& Regions() {
    return RestaurantManager::instance->data->restaurantConfigsPerRegion;
}

int LevelsIn(const RestaurantConfigHolder& region) {
    // Asking for the levels before the place after the last restaurant counts the whole region.
    return region.LevelsBefore(static_cast<int>(region.configs.size()));
}

// Holds for any profile that the game has accepted: no more levels than exist, upgrades from 0 to
// 2, and a current region that has an entry. A missing region info or an entry for an unknown
// region throws and fails the test.
void ExpectInsideTheTables(const PlayerData& profile) {
    int levels = 0;
    for (const RestaurantConfigHolder& region : Regions()) levels += LevelsIn(region);
    EXPECT_LE(std::ssize(profile.levelData), levels);
    for (const auto& [id, level] : profile.upgradesData) EXPECT_THAT(level, testing::AnyOf(0, 1, 2));

    const auto& [current, progresses] = profile.regionInfo.value();
    EXPECT_TRUE(current >= 0 && current < std::ssize(progresses));
    for (size_t region = 0; region < progresses.size(); ++region) {
        const auto [segments, restaurant, scroll] = progresses[region];
        // A segment is ten levels, so a region of 60 levels allows 1 to 6 of them. Zero is never
        // valid.
        EXPECT_TRUE(segments >= 1 && segments * 10 <= LevelsIn(Regions().at(region)));
        EXPECT_TRUE(restaurant >= 0 && restaurant < std::ssize(Regions().at(region).configs));
    }
}

}  // namespace

TEST_F(ProfileTest, ANewPlayerIsStoredWithEveryMemberInOrder) {
    game.Start();
    // Compares the whole text, so the order of the members and their starting values are both
    // fixed.
    EXPECT_EQ(game.StoredText(PROFILE),
              R"({"v":1,"consumableData":{"pc":50,"sc":[100],"lolipop":0,"lolipopStorage":10,"dazzlers":0,)"
              R"("extra30Secs":1,"extra3Cust":1,"secondChance":1,"instantCook":2,"priceDoubler":2,"burnProof":2},)"
              R"("upgradesData":{},"levelData":[],"achievementData":{},)"
              R"("regionInfo":{"regionIndex":0,"regionProgresses":[{"os":1,"cr":0,"tp":0.0}]}})");
    EXPECT_FALSE(game.StoredText(DAMAGED));
}

TEST_F(ProfileTest, ReadsMembersInAnyOrderAndKeepsWhatItDoesNotUse) {
    game.Stored().Set(PROFILE,
                      R"({"achievementData":{"cook":{"isClaimed":[true,false],"progressIndex":1}},"later":[1],)"
                      R"("upgradesData":{"puri":2,"cola":1},"consumableData":{"sc":[7,8],"pc":3},"v":4})");
    game.Start();
    EXPECT_THAT(*game.StoredText(PROFILE),
                testing::StartsWith(R"({"v":4,"consumableData":{"pc":3,"sc":[7,8],"lolipop":0,)"));
    EXPECT_THAT(*game.StoredText(PROFILE),
                HasSubstr(R"("upgradesData":{"puri":2,"cola":1},"levelData":[],)"
                          R"("achievementData":{"cook":{"progressIndex":1,"isClaimed":[true,false]}})"));
    // Members that are missing, unknown or in another order do not count as damage, so no copy is
    // put aside.
    EXPECT_FALSE(game.StoredText(DAMAGED));
}

TEST_F(ProfileTest, EveryChangeIsStoredBeforeItIsAnnouncedAndSurvivesAKill) {
    game.Start();
    std::string storedWhenHeard;
    // The listener reads the store while the change is being announced, so a write that came after
    // the announcement would leave the old text here.
    EventManager::onLolipopAmountChange.Add(Player(), [&] {
        storedWhenHeard = *game.StoredText(PROFILE);
        EXPECT_EQ(game.StoredInt("CurrentLolipopAmount"), 6);
    });
    Player().SetLolipop(6);
    EXPECT_THAT(storedWhenHeard, HasSubstr(R"("lolipop":6)"));

    // Merely asking for an upgrade enters it in the profile at 0, as the stored text shows after
    // the restart.
    EXPECT_EQ(Player().GetUpgradeIndex("puri"), 0);
    Player().OnLevelOver(0, 1, 0);
    Player().OnLevelOver(1, 1, 0);
    // A second shift of the first level raises its p from 1 to 2 and adds no new entry.
    Player().OnLevelOver(0, 2, 99);
    game.Frames();
    game.KillAndRestart();
    EXPECT_THAT(*game.StoredText(PROFILE), HasSubstr(R"({"puri":0},"levelData":[{"p":2,"s":0},{"p":1,"s":0}])"));
    EXPECT_EQ(Player().Lolipop(), 6);
    // The last level number is one more than the levels stored: two entries give 3.
    EXPECT_EQ(LevelManager::instance->GetLastLevelNo(), 3);
}

// Each row is a stored value and the coins expected from it. Text that gives no usable profile
// falls back to the last good start with 555, while a profile with only some bad members keeps its
// own 777. Where the coins themselves are bad, they become 0 or the largest int.
TEST(DamagedProfile, IsKeptAsideAndNeverStopsTheGame) {
    constexpr int OF_LAST_GOOD_START = 555;
    constexpr int ITS_OWN = 777;
    const std::string sound = R"({"os":1,"cr":0})";
    struct Case {
        SettingValue stored;
        int coins;
    };
    // The rows run from values that are no profile at all, through bad coins, to places, upgrades
    // and levels outside the game's tables. The hundred thousand open brackets are there for a
    // reader that would go one call deeper for each of them.
    const Case cases[] = {
        {"", OF_LAST_GOOD_START},
        {R"({"consumableData":{"pc":5,"sc":[77)", OF_LAST_GOOD_START},
        {"null", OF_LAST_GOOD_START},
        {"[1,2]", OF_LAST_GOOD_START},
        {std::int64_t{12}, OF_LAST_GOOD_START},
        {std::string(100000, '['), OF_LAST_GOOD_START},
        {R"({"v":1,"consumableData":null})", OF_LAST_GOOD_START},
        {R"({"consumableData":{"sc":["many"]}})", 0},
        {R"({"consumableData":{"sc":[1e30]}})", std::numeric_limits<int>::max()},
        {R"({"consumableData":{"sc":[]}})", 0},
        {R"({"consumableData":{"sc":null}})", 0},
        {AtPlace(7, sound), ITS_OWN},
        {AtPlace(-1, sound), ITS_OWN},
        {AtPlace(0, ""), ITS_OWN},
        {AtPlace(0, Repeated(sound, 9)), ITS_OWN},
        {AtPlace(0, R"({"os":0,"cr":0})"), ITS_OWN},
        {AtPlace(0, R"({"os":99,"cr":0})"), ITS_OWN},
        {AtPlace(0, R"({"os":1,"cr":9})"), ITS_OWN},
        {AtPlace(0, R"({"os":1,"cr":-1})"), ITS_OWN},
        {ProfileWith(R"("upgradesData":{"puri":3,"cola":-1})"), ITS_OWN},
        {ProfileWith(R"("levelData":[{"p":-2}])"), ITS_OWN},
        {ProfileWith(R"("levelData":[)" + Repeated(R"({"p":3})", 500) + "]"), ITS_OWN},
    };
    for (const Case& row : cases) {
        // Traces the row's index and not its text, which can be 100,000 characters long.
        SCOPED_TRACE(&row - cases);
        TestGame game;
        // A first run with a sound profile leaves a last good start of 555 coins for the damaged
        // one to fall back on.
        game.Stored().Set(PROFILE, R"({"consumableData":{"sc":[555]}})");
        game.Start();
        game.Quit();

        game.Stored().Set(PROFILE, row.stored);
        game.Start();
        game.WaitFor("Play");
        game.Tap("Play");
        game.Wait(2);
        EXPECT_EQ(Scenes::Current(), SceneHandler::MAP_SCENE);
        // The copy must equal the stored value exactly, in its type as well, since one row stores
        // a number and not text.
        EXPECT_EQ(game.Stored().Get(DAMAGED), row.stored);
        EXPECT_EQ(Player().SecondaryCurrency(), row.coins);
        ExpectInsideTheTables(Player().playerData);

        // With the copy removed, a new one could only come from the repaired profile failing to
        // read in its turn.
        game.Stored().Delete(DAMAGED);
        game.Restart();
        EXPECT_FALSE(game.Stored().Get(DAMAGED)) << "what was stored in its place is sound";
    }
}

TEST(DamagedProfile, KeepsEveryFieldThatReadsAndBringsTheOtherToItsDefaultOrRange) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The members around the two that vary are sound, so they show that one bad field does not
    // drag its neighbours down.
    const auto profile = [](const std::string& gems, const std::string& upgrades) {
        return fmt::format(
            R"({{"v":1,"consumableData":{{"pc":{},"sc":[777],"extra30Secs":4,"dazzlers":6,"burnProof":5}},)"
            R"("upgradesData":{{{}}},"levelData":[{{"p":3}},{{"p":3}},{{"p":1}}]}})",
            gems, upgrades);
    };
    // The defaults are the values of a sound profile, so a row names only what it damages and what
    // is read instead.
    struct Case {
        std::string gems;
        std::string upgrades = R"("puri":2,"cola":1)";
        int gemsRead = 50;
        int puriRead = 2;
    };
    // Numbers out of range go to the nearest limit, and 1e20 becomes the largest int. Other kinds
    // of value become 0, not the 50 that a new player has.
    const Case cases[] = {
        {.gems = R"("fifty")", .gemsRead = 0},
        {.gems = "1e20", .gemsRead = MOST},
        {.gems = "-1e20", .gemsRead = 0},
        {.gems = "[50]", .gemsRead = 0},
        {.gems = "null", .gemsRead = 0},
        {.gems = R"({"pc":50})", .gemsRead = 0},
        {.gems = "50.5", .gemsRead = 50},
        {.gems = "50", .upgrades = R"("puri":"two","cola":1)", .puriRead = 0},
        {.gems = "50", .upgrades = R"("puri":[2],"cola":1)", .puriRead = 0},
    };
    for (const Case& row : cases) {
        const std::string stored = profile(row.gems, row.upgrades);
        SCOPED_TRACE(stored);
        TestGame game;
        game.Stored().Set(PROFILE, R"({"consumableData":{"sc":[555]}})");
        game.Start();
        game.Quit();

        game.Stored().Set(PROFILE, stored);
        game.Start();
        // Even 50.5, which reads as 50, counts as damage and is put aside.
        EXPECT_EQ(game.StoredText(DAMAGED), stored);
        EXPECT_EQ(Player().PrimaryCurrency(), row.gemsRead);
        EXPECT_EQ(Player().GetUpgradeIndex("puri"), row.puriRead);
        game.Restart();
        EXPECT_EQ(Player().PrimaryCurrency(), row.gemsRead) << "what was stored in its place";
        // 777 and not 555 shows that the profile was mended and not replaced by the last good
        // start.
        EXPECT_EQ(Player().SecondaryCurrency(), 777);
        EXPECT_EQ(Player().Extra30Seconds(), 4);
        EXPECT_EQ(Player().Dazzlers(), 6);
        EXPECT_EQ(Player().BurnProof(), 5);
        EXPECT_EQ(Player().GetUpgradeIndex("cola"), 1);
        // Three levels are stored, so the player stands at the fourth.
        EXPECT_EQ(LevelManager::instance->GetLastLevelNo(), 4);
    }
}

TEST(DamagedProfile, HoldsThreeShiftsALevelAndMoreOnlyWhereItsGroupOffersExtraShifts) {
    // Extra shifts come in groups of ten levels, once each of them has its key. The sixth level's key is its second
    // shift's.
    struct Case {
        std::vector<int> stored;
        std::vector<int> read;
    };
    // In the first row all of levels 1 to 10 have their key, so 5 and 4 stay. In the second the 99
    // is in a group with only three levels played and becomes 3. In the third the sixth level has
    // one shift and no key, so the tenth level's 7 becomes 3. A negative count becomes 0.
    const Case cases[] = {
        {{3, 3, 3, 3, 5, 3, 3, 3, 3, 4, 3, 3, 1}, {3, 3, 3, 3, 5, 3, 3, 3, 3, 4, 3, 3, 1}},
        {{3, 3, 3, 3, 5, 3, 3, 3, 3, 3, 3, 99, 1}, {3, 3, 3, 3, 5, 3, 3, 3, 3, 3, 3, 3, 1}},
        {{3, 3, 3, 3, 3, 1, 3, 3, 3, 7}, {3, 3, 3, 3, 3, 1, 3, 3, 3, 3}},
        {{3, 3, 3, -2}, {3, 3, 3, 0}},
    };
    for (const Case& row : cases) {
        std::vector<std::string> levels;
        for (const int shifts : row.stored) levels.push_back(fmt::format(R"({{"p":{}}})", shifts));
        const std::string stored = ProfileWith(fmt::format(R"("levelData":[{}])", fmt::join(levels, ",")));
        SCOPED_TRACE(stored);
        TestGame game;
        game.Stored().Set(PROFILE, stored);
        game.Start();
        // The levels are read after a second start, so they have also survived being written back.
        game.Restart();
        std::vector<int> read;
        for (const LevelDataItem& level : Player().playerData.levelData) read.push_back(level.p);
        EXPECT_EQ(read, row.read);
        // A copy is expected just where a number had to be changed.
        EXPECT_EQ(game.Stored().Get(DAMAGED).has_value(), read != row.stored);
    }
}

TEST_F(ProfileTest, WithNoGoodStartToGoBackToThePlayerBeginsAnew) {
    game.Stored().Set(PROFILE, "{");
    game.Stored().Set(LAST_GOOD, "}");
    game.Start();
    // 100 coins are what a new player gets.
    EXPECT_EQ(Player().SecondaryCurrency(), 100);
    // The profile is what is kept aside, not the text of the last good start, which is broken too.
    EXPECT_EQ(game.StoredText(DAMAGED), "{");
}

TEST_F(ProfileTest, AProfileLostWithADamagedPageGoesOnFromTheLastGoodStart) {
    // No profile is stored at all, only a last good start. It must be taken up before the player
    // counts as new, and written back as the profile in use.
    game.Stored().Set(LAST_GOOD, ProfileWith(R"("levelData":[{"p":3},{"p":1}])"));
    game.Start();
    EXPECT_EQ(Player().SecondaryCurrency(), 777);
    EXPECT_EQ(LevelManager::instance->GetLastLevelNo(), 3);
    EXPECT_THAT(*game.StoredText(PROFILE), HasSubstr(R"("sc":[777])"));
}

TEST_F(ProfileTest, DeveloperControlsCheckTheirNumberBeforeTheyChangeAnything) {
    game.Start();
    Player().SetCoins("4321");
    game.Stored().Set("PlainPuriTutorial", std::int64_t{1});
    const auto before = game.StoredText(PROFILE);
    // No text, letters, trailing letters, zero, a negative number and one too large for an int
    // must all be refused.
    for (const char* text : {"", "ten", "5x", "0", "-3", "99999999999"}) {
        Player().SetLevelNo(text);
        Player().SetCoins(text);
        Player().SetGems(text);
    }
    // More levels than the game has. It is tried for the level alone, because as an amount of
    // coins it is valid.
    Player().SetLevelNo("9999");
    EXPECT_EQ(game.StoredText(PROFILE), before);
    EXPECT_TRUE(game.StoredInt("PlainPuriTutorial"));

    // A valid jump begins a new profile: the 4321 coins set above are back at 100 and the
    // tutorial's mark is gone.
    Player().SetLevelNo("7");
    EXPECT_EQ(LevelManager::instance->GetLastLevelNo(), 7);
    EXPECT_EQ(Player().SecondaryCurrency(), 100);
    EXPECT_FALSE(game.StoredInt("PlainPuriTutorial"));
    EXPECT_EQ(game.StoredInt("EnergyAmount"), 5);
}

TEST_F(ProfileTest, ADeveloperJumpsToALevelFromTheTitle) {
    game.options.developer = true;
    game.Start();
    // The coins must be tapped after the level, since the jump to a level puts them back to their
    // starting amount.
    for (const char* control : {"Developer", "Level 31", "9999 coins", "Developer Controls/Close", "Play"}) {
        game.WaitFor(control);
        game.Tap(control);
    }
    game.Wait(3);
    EXPECT_EQ(Scenes::Current(), SceneHandler::MAP_SCENE);
    EXPECT_EQ(LevelManager::instance->GetLastLevelNo(), 31);
    EXPECT_EQ(RestaurantManager::instance->currentRestaurantNo, 2);
    EXPECT_EQ(Player().SecondaryCurrency(), 9999);
}

TEST(ProfileRules, PlaceAPlayerByTheLevelsPlayed) {
    // Two regions, given by the levels in each of their restaurants: 60 and 70, together 130.
    const ProfileRules rules({{10, 20, 30}, {30, 40}});
    EXPECT_EQ(rules.TotalLevels(), 130);

    struct Case {
        int levels, region, segments, restaurant;
    };
    const auto expectPlace = [](const RegionInfo& info, const Case& row) {
        SCOPED_TRACE(row.levels);
        EXPECT_EQ(info.regionIndex, row.region);
        // There is one entry for each region up to the current one, so the last entry is that of
        // the current region. The check stops here if the count is wrong.
        ASSERT_EQ(std::ssize(info.regionProgresses), row.region + 1);
        EXPECT_EQ(info.regionProgresses.back().os, row.segments);
        EXPECT_EQ(info.regionProgresses.back().cr, row.restaurant);
    };
    // The last level listed is in the last region that they reach.
    const Case listed[] = {{0, 0, 1, 0},  {10, 0, 1, 0}, {11, 0, 2, 0}, {12, 0, 2, 1},
                           {60, 0, 6, 2}, {61, 1, 1, 0}, {100, 1, 4, 1}};
    for (const Case& row : listed) expectPlace(rules.RegionInfoFromLevels(row.levels), row);
    // After a win the place is that of the next level: 10 gives the second segment and restaurant
    // at once, and 60 already the next region. 129 is 69 levels into the second region, so its
    // seventh segment.
    for (const Case& row :
         {Case{0, 0, 1, 0}, {9, 0, 1, 0}, {10, 0, 2, 1}, {59, 0, 6, 2}, {60, 1, 1, 0}, {129, 1, 7, 1}}) {
        expectPlace(rules.RegionInfoAfterWinning(row.levels), row);
    }
    // The region left behind keeps its last segment and restaurant: six and not seven, as it has
    // only 60 levels.
    const RegionProgress finished = rules.RegionInfoAfterWinning(60).regionProgresses.front();
    EXPECT_EQ(finished.os, 6);
    EXPECT_EQ(finished.cr, 2);
}
