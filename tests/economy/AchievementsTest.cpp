/*
 * Plays the achievement scene on its own and compares four views of the same state: the manager's
 * data, the stored JSON text, the rows and banner on the screen, and the gems paid out. Progress
 * comes in by kind through the manager and moves each achievement of that kind; a reached tier
 * makes its id claimable, and a claim pays one tier and writes the record. The later tests write a
 * record by hand before the launch, since it is read at the start, and check how a broken or
 * incomplete one is mended.
 */
#include <fmt/format.h>

#include <limits>

#include "economy/achievements/AchievementItem.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/achievements/AchievementView.h"
#include "engine/content/Json.h"
#include "engine/ui/Image.h"
#include "framework/events/EventManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr char RECORD_KEY[] = "achievements";
// "Happy Crowd" and "Rush Hour" both count served customers: 50, 250 and 1000, and from 2000 on.
constexpr short HAPPY_CROWD = 1;
constexpr short SMOKY_KITCHEN = 7;

/// The achievement list and its banner, on their own.
class Achievements : public GameTest {
protected:
    // The version is set before the scene starts, because it ends up in the stored record. The
    // listener comes after, because it hangs on the manager of the new scene.
    void Launch(const char* version = "1.0", const char* fixture = "Fixtures/Achievements") {
        game.options.version = version;
        game.StartFixture(fixture);
        EventManager::onRewardGems.Add(Manager(), [this](int gems) { paidGems += gems; });
    }

    // An open list is closed first, so this also serves after a change made while the list was up.
    void OpenList() {
        if (game.IsVisible("Achievement List")) Close();
        game.Tap("Trophies");
        game.Wait(0.6f);
    }

    void Close() {
        game.Tap("Achievement List/Panel/Close");
        game.Wait(0.6f);
    }

    // Goes through the button, so the list must be open and the row in view. ClaimAchievement on
    // the manager needs neither.
    void Claim(short id) {
        game.Tap(Row(id) + "/Claim");
        game.Wait(0.5f);
    }

    static std::string Row(short id) { return "Achievement " + std::to_string(id); }
    static AchievementManager& Manager() { return *AchievementManager::Instance; }
    // A copy of what the manager holds in memory; the id must be in the record. Stored() reads the
    // settings instead, so the two together show whether a change was saved.
    static PlayerAchievement Record(short id) { return *Manager().playerAchievementData.playerAchievements.Find(id); }
    std::optional<PlayerAchievementData> Stored() {
        return FromJson<PlayerAchievementData>(game.StoredText(RECORD_KEY).value_or(""));
    }
    static std::vector<short> Ids(const PlayerAchievementData& record) {
        std::vector<short> ids;
        for (const auto& [id, player] : record.playerAchievements) ids.push_back(id);
        return ids;
    }

    // Adds up over the whole test: neither a restart nor a second Launch sets it back.
    int paidGems = 0;
};

TEST_F(Achievements, StartWithEveryOneOfTheTableInItsOrder) {
    Launch();
    EXPECT_THAT(*game.StoredText(RECORD_KEY),
                StartsWith(R"({"playerAchievements":{"1":{"progress":0,"claimedRewards":0},"2":)"));
    EXPECT_THAT(*game.StoredText(RECORD_KEY), HasSubstr(R"(},"claimableItems":[],"version":"1.0"})"));
    EXPECT_THAT(Ids(*Stored()), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));

    game.Wait(1.5f);
    OpenList();
    std::vector<short> rows;
    for (const auto& row : game.Find("Achievement List").GetComponent<AchievementView>()->achievementItems) {
        rows.push_back(row->id);
    }
    EXPECT_THAT(rows, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    EXPECT_EQ(game.TextOf(Row(HAPPY_CROWD) + "/Description"), "Serve 50 customers");
    EXPECT_EQ(game.TextOf(Row(HAPPY_CROWD) + "/Bar/Label"), "0/50");
    EXPECT_EQ(game.TextOf(Row(HAPPY_CROWD) + "/Reward/Amount"), "x 5");
    EXPECT_FALSE(game.IsVisible(Row(HAPPY_CROWD) + "/Claim"));
    EXPECT_FALSE(game.IsVisible("Achievement Banner"));
}

TEST_F(Achievements, AreReachedAndClaimedUpTheirTableAndKeptOverARestartAndANewVersion) {
    Launch();
    // 60 passes the first tier at 50 but not the second at 250.
    Manager().AddProgressOf(AchievementsEnum::SERVE_CUSTOMERS, 60);
    game.Wait(1.4f);
    EXPECT_EQ(game.TextOf("Achievement Banner/Face/Name"), "Happy Crowd");
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("Achievement Banner"));
    EXPECT_TRUE(game.IsVisible("Achievements/Waiting"));

    OpenList();
    EXPECT_TRUE(game.CanTap(Row(HAPPY_CROWD) + "/Claim"));
    EXPECT_FALSE(game.IsVisible(Row(HAPPY_CROWD) + "/Bar"));
    Claim(HAPPY_CROWD);
    EXPECT_EQ(paidGems, 5);
    EXPECT_EQ(Record(HAPPY_CROWD).claimedRewards, 1);
    EXPECT_FALSE(game.IsVisible(Row(HAPPY_CROWD) + "/Claim"));
    // Progress is not used up by a claim: the bar goes on from 60, not from the 10 beyond the
    // tier.
    EXPECT_EQ(game.TextOf(Row(HAPPY_CROWD) + "/Bar/Label"), "60/250");
    EXPECT_TRUE(game.IsVisible(Row(HAPPY_CROWD) + "/Star 0/Won"));
    EXPECT_FALSE(game.IsVisible(Row(HAPPY_CROWD) + "/Star 1/Won"));
    EXPECT_EQ(Record(13).progress, 60) << "both of its kind count";

    // The next two tiers are reached at once, and claimed one after the other.
    Manager().AddProgressOf(AchievementsEnum::SERVE_CUSTOMERS, 1000);
    OpenList();
    Claim(HAPPY_CROWD);
    EXPECT_TRUE(game.IsVisible(Row(HAPPY_CROWD) + "/Claim"));
    Claim(HAPPY_CROWD);
    EXPECT_EQ(paidGems, 5 + 10 + 25);
    EXPECT_EQ(game.TextOf(Row(HAPPY_CROWD) + "/Description"), "Serve 1000 customers");
    // The total is 60 + 1000 = 1060 by now, as achievement 13 shows below, but the label stops at
    // the last tier.
    EXPECT_EQ(game.TextOf(Row(HAPPY_CROWD) + "/Bar/Label"), "1000/1000");
    EXPECT_FLOAT_EQ(game.Find(Row(HAPPY_CROWD) + "/Bar/Fill").GetComponent<Image>()->fillAmount, 1);
    EXPECT_FALSE(game.IsVisible(Row(HAPPY_CROWD) + "/Reward"));
    EXPECT_FALSE(game.IsVisible(Row(HAPPY_CROWD) + "/Claim"));
    EXPECT_TRUE(game.IsVisible(Row(HAPPY_CROWD) + "/Star 2/Won"));

    game.Restart();
    EXPECT_EQ(Record(HAPPY_CROWD).claimedRewards, 3);
    EXPECT_EQ(Record(13).progress, 1060);
    EXPECT_TRUE(Manager().playerAchievementData.claimableItems.empty());
    Manager().AddProgressOf(AchievementsEnum::BURN_FOOD, 5);
    // This leaves id 7 claimable for the next launch, whose table lacks 7 and 8. Without it, the
    // empty claimableItems there would prove nothing.
    EXPECT_EQ(Manager().playerAchievementData.claimableItems, std::vector<short>{SMOKY_KITCHEN});

    Launch("1.1", "Fixtures/Achievements Next");
    const PlayerAchievementData next = *Stored();
    EXPECT_THAT(Ids(next), ElementsAre(1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 30));
    EXPECT_TRUE(next.claimableItems.empty());
    EXPECT_EQ(next.version, "1.1");
    EXPECT_EQ(next.playerAchievements.At(HAPPY_CROWD).claimedRewards, 3);
    EXPECT_EQ(next.playerAchievements.At(13).progress, 1060);
    game.Wait(1.5f);
    OpenList();
    for (int drag = 0; drag < 3; ++drag) game.Drag({960, 850}, {960, 250});
    game.Wait(1);
    EXPECT_EQ(game.TextOf(Row(30) + "/Title"), "Coin Collector");
}

TEST_F(Achievements, OnlyAReachedTierIsPaidAndOnlyOnce) {
    Launch();
    Manager().AddProgressOf(AchievementsEnum::SERVE_CUSTOMERS, 60);
    // Two taps in one frame: the second finds the next tier out of reach.
    Manager().ClaimAchievement(HAPPY_CROWD);
    Manager().ClaimAchievement(HAPPY_CROWD);
    EXPECT_EQ(paidGems, 5);
    EXPECT_EQ(Record(HAPPY_CROWD).claimedRewards, 1);

    Manager().AddProgressOf(AchievementsEnum::SERVE_CUSTOMERS, 5000);
    // With 5060 in all, two tiers are left: the first two calls pay 10 and 25, the other two
    // nothing.
    for (int tap = 0; tap < 4; ++tap) Manager().ClaimAchievement(HAPPY_CROWD);
    EXPECT_EQ(paidGems, 5 + 10 + 25);
    EXPECT_EQ(Record(HAPPY_CROWD).claimedRewards, 3);
    Manager().ClaimAchievement(2);
    EXPECT_EQ(paidGems, 40) << "nothing is reached there";
    // 5060 is past the 2000 that achievement 13 asks for, while "Happy Crowd" left the list with
    // its last tier.
    EXPECT_EQ(Manager().playerAchievementData.claimableItems, std::vector<short>{13});

    // A value of nought or less starts the whole kind again.
    Manager().AddProgressOf(AchievementsEnum::SERVE_CUSTOMERS, 0);
    // So nought must not be passed to mean no change: it wipes both achievements of the kind, in
    // memory and in the store.
    EXPECT_EQ(Record(HAPPY_CROWD).progress, 0);
    EXPECT_EQ(Record(13).progress, 0);
    EXPECT_EQ(Stored()->playerAchievements.At(13).progress, 0);
}

TEST_F(Achievements, ARecordThatDoesNotReadIsKeptAsideAndTheGameStarts) {
    // The first text breaks off in the middle; the second is valid JSON with a key that is no
    // number. Either way the whole record is replaced and all 13 start at nought.
    for (const std::string damaged : {R"({"playerAchievements":{"1":)", R"({"playerAchievements":{"one":{}}})"}) {
        SCOPED_TRACE(damaged);
        game.Stored().Set(RECORD_KEY, damaged);
        Launch();
        EXPECT_EQ(game.StoredText("achievements_DAMAGED"), damaged);
        EXPECT_EQ(Stored()->playerAchievements.Count(), 13);
        EXPECT_TRUE(game.log.Contains("kept under achievements_DAMAGED"));
        game.Wait(1.5f);
        OpenList();
        EXPECT_EQ(game.TextOf(Row(HAPPY_CROWD) + "/Bar/Label"), "0/50");
        game.Kill();
    }
}

/// Every achievement of the table with the same progress, and none claimable, as stored by version 1.0.
std::string RecordWith(const std::string& entries, const std::string& claimable = "") {
    return R"({"playerAchievements":{)" + entries + R"(},"claimableItems":[)" + claimable + R"(],"version":"1.0"})";
}

// Both ends are included, and no comma follows the last entry, so pieces are joined with one
// between them: 1 to 4 and 6 to 13 leave out just 5. Doubled braces are how fmt writes a single
// one.
std::string Entries(int progress, short from = 1, short to = 13) {
    std::string entries;
    for (short id = from; id <= to; ++id) {
        if (!entries.empty()) entries += ',';
        entries += fmt::format(R"("{}":{{"progress":{},"claimedRewards":0}})", id, progress);
    }
    return entries;
}

TEST_F(Achievements, AnAchievementTheRecordLacksIsAtItsFirstTierWithNoProgress) {
    struct Case {
        std::string stored;
        const char* fixture = "Fixtures/Achievements";
        short lacking = 5;
        const char* label = "0/3";
        /// To bring its row into view.
        int drags = 0;
    };
    const Case cases[] = {
        {RecordWith("")},
        {R"({"claimableItems":[],"version":"1.0"})"},
        {R"({"playerAchievements":null,"claimableItems":[],"version":"1.0"})"},
        {RecordWith(Entries(7, 1, 4) + "," + Entries(7, 6, 13))},
        {RecordWith(Entries(7)), "Fixtures/Achievements Next", 30, "0/100", 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.stored);
        game.Stored().Set(RECORD_KEY, row.stored);
        Launch("1.0", row.fixture);
        game.Wait(1.5f);
        OpenList();
        for (int drag = 0; drag < row.drags; ++drag) game.Drag({960, 850}, {960, 250});
        game.Wait(1);
        EXPECT_EQ(game.TextOf(Row(row.lacking) + "/Bar/Label"), row.label);
        EXPECT_EQ(Stored()->playerAchievements.At(row.lacking).progress, 0);
        // In the last case the record brings 13 ids, of which the other table lacks 7 and 8.
        // Adding 30 is not enough: those two must go, even though the version stays at 1.0.
        EXPECT_EQ(Stored()->playerAchievements.Count(), Manager().achievementData->achievementElements.Count());
        game.Kill();
    }
}

TEST_F(Achievements, ABadValueIsBroughtInsideItsRangeAndEveryOtherEntryKept) {
    constexpr short DAMAGED_ONE = 4;
    struct Case {
        std::string entry;
        PlayerAchievement read;
    };
    // Claimed rewards end up between 0 and the 3 tiers, progress between 0 and the largest int:
    // 40000 becomes 3, 3e9 the maximum, 1.5 is cut to 1, and a wrong type counts as 0. Id 40000
    // does not fit a short and 99 is not in the table; both are dropped without touching
    // achievement 4.
    const Case cases[] = {
        {R"("4":{"progress":7,"claimedRewards":40000})", {7, 3}},
        {R"("4":{"progress":7,"claimedRewards":-2})", {7, 0}},
        {R"("4":{"progress":7,"claimedRewards":"two"})", {7, 0}},
        {R"("4":{"progress":3e9,"claimedRewards":0})", {std::numeric_limits<int>::max(), 0}},
        {R"("4":{"progress":1.5,"claimedRewards":0})", {1, 0}},
        {R"("4":{"progress":"seven","claimedRewards":0})", {0, 0}},
        {R"("4":{"progress":-7,"claimedRewards":0})", {0, 0}},
        {R"("4":null)", {0, 0}},
        {R"("4":[7])", {0, 0}},
        {R"("4":{"progress":7,"claimedRewards":0},"40000":{"progress":7,"claimedRewards":0})", {7, 0}},
        {R"("4":{"progress":7,"claimedRewards":0},"99":{"progress":7,"claimedRewards":0})", {7, 0}},
    };
    for (const Case& row : cases) {
        const std::string stored = RecordWith(Entries(7, 1, 3) + "," + row.entry + "," + Entries(7, 5, 13));
        SCOPED_TRACE(stored);
        game.Stored().Set(RECORD_KEY, stored);
        Launch();
        EXPECT_EQ(game.StoredText("achievements_DAMAGED"), stored);
        // Read after a restart, so the mended record must itself load.
        game.Restart();
        const PlayerAchievementData kept = *Stored();
        EXPECT_THAT(Ids(kept), UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
        for (const auto& [id, player] : kept.playerAchievements) {
            const PlayerAchievement expected = id == DAMAGED_ONE ? row.read : PlayerAchievement{7, 0};
            EXPECT_EQ(player.progress, expected.progress) << id;
            EXPECT_EQ(player.claimedRewards, expected.claimedRewards) << id;
        }
        game.Stored().Delete("achievements_DAMAGED");
        game.Kill();
    }
}

TEST_F(Achievements, AClaimThatFindsNothingToPayIsStoredAsWellAndTheButtonStaysAway) {
    // "Crowd Favourite" has not reached its first tier, and "Happy Crowd" has claimed all three.
    const std::string fullyClaimed = R"("1":{"progress":1000,"claimedRewards":3})";
    game.Stored().Set(RECORD_KEY, RecordWith(fullyClaimed + "," + Entries(0, 2, 13), "1,2"));
    Launch();
    game.Wait(1.5f);
    for (const short id : {HAPPY_CROWD, short{2}}) {
        OpenList();
        EXPECT_TRUE(game.CanTap(Row(id) + "/Claim")) << id;
        Claim(id);
        EXPECT_FALSE(game.IsVisible(Row(id) + "/Claim")) << id;
    }
    EXPECT_EQ(paidGems, 0);
    // The claim pays nothing but must still take the id off the stored list, or the button would
    // be back after the restart below.
    EXPECT_TRUE(Stored()->claimableItems.empty());

    game.Restart();
    game.Wait(1.5f);
    OpenList();
    EXPECT_FALSE(game.IsVisible(Row(HAPPY_CROWD) + "/Claim"));
    EXPECT_FALSE(game.IsVisible(Row(2) + "/Claim"));
}

}  // namespace
