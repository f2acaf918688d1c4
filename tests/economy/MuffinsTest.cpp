/*
 * Tests the muffin oven on its own fixture: claiming a tray, waiting for the next one, and
 * upgrading the oven for gems. One button serves both states, showing the tray when muffins are
 * ready and the oven's popup while they bake, so tests that need the oven claim first. Two stored
 * values carry everything across restarts, the time of the last claim and the level, and several
 * tests write odd values there to see them put right. A wait is three hours at every level tested.
 */
#include "economy/muffins/MuffinSystem.h"
#include "engine/content/Resources.h"
#include "engine/ui/Image.h"
#include "framework/profile/PlayerManager.h"
#include "support/GameTest.h"

namespace {

using testing::StartsWith;

constexpr char TIME_KEY[] = "MUFFINS_CONSUMED_TIME_PREFS";
constexpr char LEVEL_KEY[] = "MUFFINS_UPGRADE_INDEX_PREFS";

/// The muffin button and its popups, on their own, for a player with 50 gems.
class Muffins : public GameTest {
protected:
    void Launch() {
        game.StartFixture("Fixtures/Muffins");
        game.Wait(0.5f);
    }

    void Choose(std::string_view control) {
        game.WaitFor(control);
        game.Tap(control);
        game.Wait(0.6f);
    }

    /// Opens the oven's popup, which a tap on the button shows while no muffins are ready.
    void OpenOven() {
        // An open popup is closed and opened again, so that it shows the gems and the level as
        // they are now.
        if (game.IsVisible("Muffin Upgrade")) Choose("Muffin Upgrade/OK");
        Choose("Muffins");
    }

    // Both faces are checked, because a button that showed the two at once would be wrong as well.
    bool IsReady() { return game.IsVisible("Muffins/Face/Ready") && !game.IsVisible("Muffins/Face/Waiting"); }
    float LevelFill() { return game.Find("Level/Fill").GetComponent<Image>()->fillAmount; }
    static PlayerManager& Player() { return *PlayerManager::instance; }
};

TEST_F(Muffins, AreClaimedAndGrowBackOverAMovedClockAndARestart) {
    Launch();
    EXPECT_TRUE(IsReady());
    // Nothing is stored before the first claim, and a missing time means that the muffins are
    // ready.
    EXPECT_EQ(game.StoredText(TIME_KEY), std::nullopt);
    Choose("Muffins");
    EXPECT_EQ(game.TextOf("Muffin Tray/Panel/Amount"), "x4");
    EXPECT_FALSE(game.IsVisible("Muffin Upgrade"));

    Choose("Claim");
    EXPECT_TRUE(game.StoredText(TIME_KEY));
    EXPECT_FALSE(IsReady());
    EXPECT_FALSE(game.IsVisible("Muffin Tray"));
    game.Wait(1);
    // The claim has opened the oven's popup by itself, and its countdown is already running.
    EXPECT_THAT(game.TextOf("Wait/Amount"), StartsWith("2:59:5"));
    EXPECT_EQ(Player().PrimaryCurrency(), 50) << "a claim credits nothing";

    game.MoveClock(1);
    game.Restart();
    EXPECT_FALSE(IsReady());
    OpenOven();
    EXPECT_THAT(game.TextOf("Wait/Amount"), StartsWith("1:59:5"));
    EXPECT_FALSE(game.IsVisible("Muffin Tray"));

    // The wait ends while the button shows, and the popup's count ends at nought.
    game.MoveClock(2 - 10. / 3600);
    Choose("Muffin Upgrade/OK");
    Choose("Muffins");
    game.Wait(11);
    EXPECT_EQ(game.TextOf("Wait/Amount"), "0:00:00");
    EXPECT_TRUE(IsReady());

    // Time beyond the wait is not saved up: the muffins are simply ready.
    game.MoveClock(5);
    game.Restart();
    EXPECT_TRUE(IsReady());
    Choose("Muffins");
    EXPECT_TRUE(game.IsVisible("Muffin Tray"));
}

TEST_F(Muffins, TheOvenIsUpgradedForGemsUpItsTable) {
    struct Step {
        int price;
        const char* from;
        const char* to;
        float fill;
    };
    Launch();
    Choose("Muffins");
    Choose("Claim");
    // The level fills the bar in thirds, since the table's four levels (4, 6, 8 and 10 muffins)
    // have three steps between them. The first step starts from an empty bar.
    for (const Step& step : {Step{20, "4", "6", 0}, Step{40, "6", "8", 1 / 3.f}, Step{80, "8", "10", 2 / 3.f}}) {
        SCOPED_TRACE(step.price);
        Player().SetPrimaryCurrency(step.price - 1);
        OpenOven();
        EXPECT_EQ(game.TextOf("Next Level/From/Amount"), step.from);
        EXPECT_EQ(game.TextOf("Next Level/To/Amount"), step.to);
        EXPECT_EQ(game.TextOf("Upgrade/Face/Label"), std::to_string(step.price));
        EXPECT_NEAR(LevelFill(), step.fill, 1e-5);
        game.Tap("Upgrade");
        game.Wait(0.3f);
        EXPECT_EQ(Player().PrimaryCurrency(), step.price - 1) << "too few gems";

        Player().SetPrimaryCurrency(step.price);
        // Opened afresh whether or not the refused tap left the popup on screen, so the upgrade is
        // tried with the new amount of gems.
        OpenOven();
        game.Tap("Upgrade");
        game.Wait(0.3f);
        EXPECT_EQ(Player().PrimaryCurrency(), 0);
    }
    EXPECT_TRUE(game.IsVisible("Top Level"));
    EXPECT_FALSE(game.IsVisible("Next Level"));
    EXPECT_FLOAT_EQ(LevelFill(), 1);
    // The index of the top level, counted from 0.
    EXPECT_EQ(game.StoredInt(LEVEL_KEY), 3);

    game.MoveClock(3);
    game.Restart();
    Choose("Muffins");
    EXPECT_EQ(game.TextOf("Muffin Tray/Panel/Amount"), "x10");
}

TEST_F(Muffins, AClaimAfterNowCountsAsMadeNowAndTheWaitIsNeverLongerThanTheTables) {
    struct Case {
        /// Or none, for a claim made a day before the clock was set back.
        std::optional<std::string> claimed;
    };
    // The far dates are beyond any clock the test sets. Without a limit their wait would run for
    // years.
    for (const Case& row : {Case{}, Case{"2100-01-01 00:00:00"}, Case{"9999-12-31 23:59:59"}}) {
        SCOPED_TRACE(row.claimed.value_or("a day ahead"));
        if (row.claimed) game.Stored().Set(TIME_KEY, *row.claimed);
        Launch();
        if (!row.claimed) {
            Choose("Muffins");
            Choose("Claim");
            // A day back puts the claim just made a day into the future.
            game.MoveClock(-24);
            game.Restart();
            game.Wait(0.5f);
        }
        EXPECT_FALSE(IsReady());
        OpenOven();
        game.Wait(1);
        EXPECT_THAT(game.TextOf("Wait/Amount"), StartsWith("2:59:5"));

        // Three hours are enough only if the claim was dated again to the moment it was found. Had
        // just the display been limited, the claim would still lie ahead here and the wait would
        // start over.
        game.MoveClock(3);
        game.Restart();
        game.Wait(0.5f);
        EXPECT_TRUE(IsReady());
        game.Kill();
        game.Stored().Delete(TIME_KEY);
    }
}

TEST_F(Muffins, AStoredLevelBeyondTheTableIsTheTopLevel) {
    game.Stored().Set(LEVEL_KEY, 9);
    Launch();
    Choose("Muffins");
    EXPECT_EQ(game.TextOf("Muffin Tray/Panel/Amount"), "x10");
    Choose("Claim");
    EXPECT_TRUE(game.IsVisible("Top Level"));
    EXPECT_FLOAT_EQ(LevelFill(), 1);
    // The level is brought down to the last index and stored, while the value that was found is
    // kept under a key of its own.
    EXPECT_EQ(game.StoredInt(LEVEL_KEY), 3);
    EXPECT_EQ(game.StoredInt(std::string(LEVEL_KEY) + "_DAMAGED"), 9);
}

// With a single level there is no next one to show, and the bar's share would be nought steps out
// of nought. It has to count as full.
TEST_F(Muffins, ATableOfOneLevelIsFullyUpgraded) {
    Launch();
    MuffinDataObject& table = *Resources::Shipped().Load<MuffinDataObject>("Muffins/Muffin-Data");
    // A copy, because the table changed here is the very object the game reads. Initialize makes
    // the oven take up the new table.
    const std::vector<int> shipped = table.muffinUpgrades;
    table.muffinUpgrades = {5};
    MuffinSystem::instance->Initialize();
    Choose("Muffins");
    Choose("Claim");
    // Kept in a variable so that the shipped levels are back in place before the result is
    // checked.
    const bool isFull = game.IsVisible("Top Level") && LevelFill() == 1;
    table.muffinUpgrades = shipped;
    EXPECT_TRUE(isFull);
}

}  // namespace
