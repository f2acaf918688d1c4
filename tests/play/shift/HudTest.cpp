/*
 * Checks what the display of a running shift shows: target bar, counts, rule name, closing board
 * and the buttons for lollipops and modaks. Some tests start a shift directly from its terms;
 * others use ReplayFirstLevel, which separates the level a player has reached from the level being
 * played. They tap as a player would and read texts, visibility and patience.
 */
#include "engine/ui/Image.h"
#include "play/customers/Customer.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "support/TestShift.h"

namespace {

float BarFill() { return RestaurantUI::Current().gameView->targetFillImage->fillAmount; }

TEST(Hud, TheBarFollowsTheTargetAndIsFullAtOrBeyondIt) {
    struct Case {
        int goal;
        float before, after;
    };
    // Two customers are served, one dish each. A goal of 8 fills 2 / 8 = 0.25, a goal of 1 is
    // passed and stops at 1, and a goal of 0 has a full bar from the start.
    for (const auto& [goal, before, after] : {Case{8, 0, 0.25f}, Case{1, 0, 1}, Case{0, 1, 1}}) {
        TestShift game({.target = LevelTarget::DISHES, .goal = goal});
        EXPECT_EQ(BarFill(), before);
        EXPECT_EQ(game.TextOf("Limit/Count"), "2");
        game.ServeUntilOver();
        EXPECT_EQ(BarFill(), after);
        // Unlike the bar, the text is not capped: with a goal of 1 it reads "2 / 1".
        EXPECT_EQ(game.TextOf("Target/Progress"), "2 / " + std::to_string(goal));
        EXPECT_EQ(game.TextOf("Limit/Count"), "0");
    }
}

TEST(Hud, TheSpecialRuleIsNamedUnderItsIcon) {
    using enum SpecialConstraint;
    for (const auto& [rule, name] :
         {std::pair{NO_BURN, "No burns"}, {NO_DUSTBIN, "No trash"}, {NO_CUSTOMER_LEFT, "No one leaves"}}) {
        TestShift game({.rule = rule});
        EXPECT_EQ(game.TextOf("HUD/Rule/Name"), name);
    }
}

TEST(Hud, TheClosingBoardComesAndGoes) {
    TestShift game(ShiftTerms{});
    GameView& hud = *RestaurantUI::Current().gameView;
    hud.ShowCloseBoard();
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("Closing Board/Board"));
    hud.HideCloseBoard();
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("Closing Board/Board"));
}

/// Replays the first level, whose kitchen every player has.
void ReplayFirstLevel(TestShift& game, int levelReached) {
    PreparedPlayer{.level = levelReached, .knowsEverything = true, .lollipops = 2, .modaks = 2}.Launch(game);
    PreparedPlayer::StartShift(game, 1, ShiftTerms{});
}

TEST(Hud, BoosterButtonsShowOnceTheyHaveBeenIntroduced) {
    struct Case {
        int levelReached;
        bool lollipop, modak;
    };
    // The pairs stand on both sides of each introduction: the lollipop appears from 13 on, the
    // modak from 20 on.
    for (const Case& c : {Case{12, false, false}, Case{13, true, false}, Case{19, true, false}, Case{20, true, true}}) {
        TestShift game;
        ReplayFirstLevel(game, c.levelReached);
        EXPECT_EQ(game.IsVisible("Buttons/Lollipop"), c.lollipop) << c.levelReached;
        EXPECT_EQ(game.IsVisible("Buttons/Modak"), c.modak) << c.levelReached;
    }
}

TEST(Hud, LollipopsAndModaksAreSpentOnlyWhenTheyHelp) {
    TestShift game;
    ReplayFirstLevel(game, 21);
    // Puts the lollipops first and the modaks second, so "1 2" means that one lollipop has been
    // spent.
    const auto counts = [&] { return game.TextOf("Buttons/Lollipop") + " " + game.TextOf("Buttons/Modak"); };
    const auto patience = [](int seat) { return CustomersManager::instance->SeatedCustomers().at(seat)->Patience(); };
    game.Tap("Buttons/Lollipop");
    game.Tap("Buttons/Modak");
    EXPECT_EQ(counts(), "2 2") << "nobody is there yet";

    // Long enough for patience to drop visibly, so that the refill of seat 0 stands out against
    // seat 1, which gets nothing.
    game.Wait(16);
    game.Tap("Buttons/Lollipop");
    EXPECT_TRUE(game.IsVisible("Flying Lollipop"));
    game.Wait(1.1f);
    EXPECT_EQ(counts(), "1 2");
    EXPECT_GT(patience(0), 0.98f);
    EXPECT_LT(patience(1), 0.9f);

    // The first modak refills both customers and holds them there. The second modak and the
    // lollipop could not help then, so only one modak is spent.
    for (const char* button : {"Buttons/Modak", "Buttons/Modak", "Buttons/Lollipop"}) game.Tap(button);
    game.Wait(2);
    EXPECT_EQ(counts(), "1 1");
    // Exactly 1 after two seconds, since the hold is still on.
    EXPECT_EQ(patience(0), 1);
    EXPECT_EQ(patience(1), 1);
}

}  // namespace
