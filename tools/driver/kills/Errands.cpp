#include <filesystem>

#include "driver/DailyTasks.h"
#include "driver/Driver.h"
#include "driver/MapVisit.h"
#include "driver/PreparedPlayer.h"
#include "driver/kills/Errand.h"
#include "driver/kills/Ledger.h"
#include "driver/players/TestPlayer.h"
#include "economy/calendar/DailyRewardsManager.h"
#include "economy/lives/EnergyManager.h"
#include "framework/settings/Constants.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/ParallaxScrolling.h"
#include "levels/map/locks/KeyGate.h"

namespace {

using namespace Constants;
using Action = std::function<void(Driver&)>;
using Controls = std::vector<std::string>;

constexpr char PENDING_PURCHASES[] = "TestStorePending";
constexpr float POPUP_SECONDS = 0.6f;
constexpr float LONGEST_WAIT_SECONDS = 600;
/// For whatever follows the last tap.
constexpr float AFTERMATH_SECONDS = 3;

const PreparedPlayer SHOPPER{.level = 24, .knowsEverything = true, .coins = 5000, .gems = 500};

void Choose(Driver& game, const Controls& controls) {
    for (const std::string& control : controls) {
        game.WaitFor(control, LONGEST_WAIT_SECONDS);
        game.Wait(POPUP_SECONDS);
        game.Tap(control);
    }
}

Action Taps(Controls controls) {
    return [=](Driver& game) {
        Choose(game, controls);
        game.Wait(AFTERMATH_SECONDS);
    };
}

/// Launches the player, has `arrange` change what it likes, and goes from the map through the controls.
Action At(Controls controls, PreparedPlayer player = SHOPPER, Action arrange = {}) {
    return [=](Driver& game) {
        player.Launch(game);
        game.Stored().Set("removeads", std::int64_t{1});
        if (arrange) arrange(game);
        MapVisit::Enter(game);
        Choose(game, controls);
    };
}

void LoseAllLives(Driver&) { EnergyManager::Instance->UseEnergy(EnergyManager::EnergyAmount()); }

void ForgetTodaysPrize(Driver& game) {
    game.MoveClock(-24);
    DailyRewardsManager::SaveConsumedDate();
    game.MoveClock(24);
}

void FinishTasks(Driver&) { FinishDailyTasks(); }

Action AtGateAfter(int level) {
    return [=](Driver& game) {
        At({}, {.level = level, .shiftsWon = 3, .knowsEverything = true})(game);
        LevelSelectionView& map = LevelSelectionView::Current();
        if (game.CanTap("Level Popup/Close")) Taps({"Level Popup/Close"})(game);
        map.parallaxScrolling->BringIntoView(map.Gate()->Object().Parent()->LocalPosition().x);
        game.Tap(map.Gate()->Object());
    };
}

void TapThroughGift(Driver& game) {
    for (int tap = 0; tap < 2; ++tap) {
        game.Wait(AFTERMATH_SECONDS);
        game.Tap(game.options.window / 2.f);
    }
    game.Wait(AFTERMATH_SECONDS);
}

Action InShift(int level, int shiftsWon) {
    return [=](Driver& game) {
        PreparedPlayer{.level = level, .shiftsWon = shiftsWon, .knowsEverything = true, .upgradeLevel = 2}.EnterShift(
            game);
        game.Stored().Set("removeads", std::int64_t{1});
    };
}

void WinAndLeave(Driver& game) {
    STEADY.Win(game);
    Taps({"Great"})(game);
}

void LosePackages(Driver& game) {
    SHOPPER.Launch(game);
    game.Quit();
    std::filesystem::remove(ParlourFile(game));
    game.Stored().Delete(std::string(ASSET_BUNDLE) + PARLOUR);
    game.Stored().Commit();
}

void Download(Driver& game) {
    game.Start();
    game.Frames(10);
}

}  // namespace

std::vector<Errand> AllErrands() {
    const PreparedPlayer shortOfCoins{.level = 8, .knowsEverything = true, .coins = 10, .gems = 500};
    const std::vector<std::string> calendarKeys{DailyRewardsManager::CURRENTDAY,
                                                DailyRewardsManager::LASTCONSUMEDDATE_DATA_PREFS};
    const Controls allTasks{"HUD/Daily", "Task 0/Collect", "Task 1/Collect", "Task 2/Collect", "Gift Bar/Gift"};
    return {
        {"an upgrade topped up with gems",
         At({"Level Popup/Kitchen", "Fryers"}, shortOfCoins),
         Taps({"Offer/Upgrade", "Top-up/OK"}),
         {PLAYER_DAILY_TASK_DATA}},
        {"a booster", At({"HUD/Shop", "Boosters Tab"}), Taps({"Instant Cook/Get"})},
        {"a gem pack", At({"HUD/Gems", "Gem Pack 2/Get"}), Taps({"Buy"}), {PENDING_PURCHASES}},
        {"the special offer",
         At({"HUD/Shop", "Bundles Tab", "Special Offer", "Special Offer Popup/Get"}),
         Taps({"Buy"}),
         {PENDING_PURCHASES}},
        {"no advertisements",
         At({"HUD/Shop", "Boosters Tab", "No Ads/Get"}),
         Taps({"Buy"}),
         {PENDING_PURCHASES, "TestStoreOwned", "no Ad Purchased"}},
        {"lives", At({"Lives"}, SHOPPER, LoseAllLives), Taps({"No Lives Popup/Refill"}), {ENERGY_AMOUNT}},
        {"lollipop storage",
         At({"Lollipops"}),
         Taps({"Upgrade Storage"}),
         {CURRENT_STORAGE_INDEX, CURRENT_STORAGE_AMOUNT, UPGRADE_COST_INDEX}},
        {"a load of lollipops",
         At({"Lollipops", "Upgrade Storage"}),
         Taps({"Collect Lollipops"}),
         {LAST_LOLIPOP_COLLECT_TIME, CURRENT_LOLIPOP_AMOUNT}},
        {"the calendar's prize", At({}, SHOPPER, ForgetTodaysPrize), Taps({"Calendar/Claim", "Prize Card"}),
         calendarKeys},
        {"the calendar's prize, doubled", At({"Double For Video"}, SHOPPER, ForgetTodaysPrize),
         Taps({"House Advertisement/Collect", "Prize Card"}), calendarKeys},
        {"a daily task", At({"HUD/Daily"}, SHOPPER, FinishTasks), Taps({"Task 1/Collect"}), {PLAYER_DAILY_TASK_DATA}},
        {"the daily gift", At(allTasks, SHOPPER, FinishTasks), TapThroughGift, {GIFT_TAKEN}},
        {"a happiness task",
         At({"HUD/Happiness"}),
         Taps({"Activity 0/Start", "Activity 0/Done"}),
         {COMPLETED_TASK_INDEX}},
        {"a lock", AtGateAfter(20), Taps({"Open Popup/Open"})},
        {"a gift box", AtGateAfter(30), TapThroughGift},
        {"the last gift box", AtGateAfter(90), TapThroughGift, {"LastGiftTaken0"}},
        {"a first shift", InShift(14, 0), WinAndLeave},
        {"a third shift", InShift(65, 2), WinAndLeave},
        {"the parlour's download", LosePackages, Download},
    };
}
