/*
 * Builds the list of errands, each a way to the brink of a change and the deed that makes it.
 * Small makers such as `At`, `Taps`, `InShift` and `EditShift` return functions that touch a game
 * when they are run, not when the list is made. `AllErrands` puts the fixed errands in a table and
 * then adds more from the atlas: region switches, shifts won elsewhere, downloads and saves in the
 * level editor.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "driver/Atlas.h"
#include "driver/Checks.h"
#include "driver/DailyTasks.h"
#include "driver/Driver.h"
#include "driver/MapVisit.h"
#include "driver/PreparedPlayer.h"
#include "driver/Sight.h"
#include "driver/kills/Errand.h"
#include "driver/kills/Ledger.h"
#include "driver/players/TestPlayer.h"
#include "economy/calendar/DailyRewardsManager.h"
#include "economy/lives/EnergyManager.h"
#include "editor/EditorHandler.h"
#include "editor/EditorScene.h"
#include "editor/ShiftFiles.h"
#include "engine/content/Resources.h"
#include "engine/input/Key.h"
#include "engine/ui/TextField.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/settings/Constants.h"
#include "levels/data/LevelConfig.h"
#include "levels/data/LevelFile.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/ParallaxScrolling.h"
#include "levels/map/locks/KeyGate.h"
#include "levels/map/regions/RegionsUI.h"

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
        // A control can be seen before its popup has come to rest, so the tap waits a moment
        // longer.
        game.Wait(POPUP_SECONDS);
        game.Tap(control);
    }
}

Action Taps(Controls controls) {
    // Captures by value, here and in the other makers, because the arguments are gone by the time
    // the errand runs.
    return [=](Driver& game) {
        Choose(game, controls);
        // Part of the deed: whatever the last tap sets going gets its time before the deed counts
        // as done.
        game.Wait(AFTERMATH_SECONDS);
    };
}

/// Launches the player, has `arrange` change what it likes, and goes from the map through the controls.
Action At(Controls controls, PreparedPlayer player = SHOPPER, Action arrange = {}) {
    return [=](Driver& game) {
        player.Launch(game);
        game.Stored().Set("removeads", std::int64_t{1});
        // Runs after the launch, since it works on the managers of the live game, and before the
        // map is entered, so that the map opens on the changed state.
        if (arrange) arrange(game);
        MapVisit::Enter(game);
        Choose(game, controls);
    };
}

// Spends exactly as many lives as there are, so that the lives popup has something to refill.
void LoseAllLives(Driver&) { EnergyManager::Instance->UseEnergy(EnergyManager::EnergyAmount()); }

// Saves the date of the last prize with the clock a day back, then sets the clock right again. On
// a Tuesday the game believes that Monday's prize was the last one taken, so today's is on offer.
void ForgetTodaysPrize(Driver& game) {
    game.MoveClock(-24);
    DailyRewardsManager::SaveConsumedDate();
    game.MoveClock(24);
}

void FinishTasks(Driver&) { FinishDailyTasks(); }

// Ends with the tap on the gate, so the deed begins at what that tap opens: a popup for a lock,
// the gift for a box.
Action AtGateAfter(int level) {
    return [=](Driver& game) {
        At({}, {.level = level, .shiftsWon = 3, .knowsEverything = true})(game);
        LevelSelectionView& map = LevelSelectionView::Current();
        // The level popup may be open on arrival and would take the tap meant for the gate.
        if (game.CanTap("Level Popup/Close")) Taps({"Level Popup/Close"})(game);
        // The gate may stand off the screen, where a tap would miss it.
        map.parallaxScrolling->BringIntoView(map.Gate()->Object().Parent()->LocalPosition().x);
        game.Tap(map.Gate()->Object());
    };
}

// The pause before each tap lets the gift get ready for it. With the one at the end that makes
// three pauses of 3 seconds, 9 in all.
void TapThroughGift(Driver& game) {
    for (int tap = 0; tap < 2; ++tap) {
        game.Wait(AFTERMATH_SECONDS);
        game.Tap(game.options.window / 2.f);
    }
    game.Wait(AFTERMATH_SECONDS);
}

// `shiftsWon` counts those already behind the player: 0 enters the level's first shift and 2 its
// third.
Action InShift(int level, int shiftsWon) {
    return [=](Driver& game) {
        PreparedPlayer{.level = level, .shiftsWon = shiftsWon, .knowsEverything = true, .upgradeLevel = 2}.EnterShift(
            game);
        game.Stored().Set("removeads", std::int64_t{1});
    };
}

// Leaving belongs to the deed, so that what is stored on the way out of the result is covered as
// well as the win.
void WinAndLeave(Driver& game) {
    STEADY.Win(game);
    Taps({"Great"})(game);
}

// Gives the player a game that has stood at the restaurant, then takes the package away while the
// game is not running, so that the next start has to fetch it again.
Action LosePackage(const Atlas::Restaurant& download) {
    return [=](Driver& game) {
        PreparedPlayer{.level = download.firstLevel, .knowsEverything = true, .coins = 5000, .gems = 500}.Launch(game);
        // Quits first, so that the running game cannot bring back the file or the key.
        game.Quit();
        std::filesystem::remove(PackageFile(game, download.id));
        game.Stored().Delete(std::string(ASSET_BUNDLE) + download.id);
        // Puts the deletion into the store before the deed starts the game.
        game.Stored().Commit();
    };
}

// Starts the game itself, since `LosePackage` leaves it closed. No tap is needed.
void Download(Driver& game) {
    game.Start();
    game.Frames(10);
}

/// From the map through the region list to a region's card, and on to its map.
Action SwitchTo(int region) {
    return [=](Driver& game) {
        game.WaitFor("HUD/Regions");
        game.Tap("HUD/Regions");
        // The scene can be current while its loading screen still covers it, so both are waited
        // for.
        game.WaitUntil([] { return IsInScene(SceneHandler::REGIONS_SCENE) && !IsLoading(); });
        game.Wait(POPUP_SECONDS);
        for (const Ref<SceneObject>& control : Sight::Controls()) {
            const Ref<RegionButton> card = control->GetComponent<RegionButton>();
            // The controls include all else that takes taps; a card is known by its component and
            // its region, not by its name.
            if (!card || card->regionIndex != region) continue;
            game.Tap(*control);
            game.WaitUntil([] { return IsInScene(SceneHandler::MAP_SCENE) && !IsLoading(); });
            game.Wait(AFTERMATH_SECONDS);
            // Must leave the loop here: the remaining controls were gathered in the scene that has
            // just been left.
            return;
        }
        throw DriverError(fmt::format("the region list has no card for region {}", region));
    };
}

/// A player who has opened a region and stands in another.
Action InRegionAfterVisiting(int visited, int region, const Atlas& atlas) {
    // Looks the level up while the list is built, so the errand carries a number and not the
    // atlas. The player starts at the first level of `visited` and then moves if `region` is
    // another: 2 and 0 give a player who has opened region 2 but stands in region 0, while 2 and 2
    // stay where they began.
    return [=, level = atlas.regions.at(visited).firstLevel](Driver& game) {
        MapVisit::Begin(game, {.level = level, .knowsEverything = true});
        if (region != visited) SwitchTo(region)(game);
    };
}

constexpr char EDITOR_SCREEN[] = "Level Editor/";

/// Clicks into a field of the level editor, types over what it holds, and ends the edit with Enter.
void TypeInto(Driver& game, const std::string& field, const std::string& text) {
    game.Tap(EDITOR_SCREEN + field);
    // Needs the tap above to have put the focus in the field. The length is read once, before the
    // value shrinks: a field that holds "12" gets two backspaces, and an empty one none.
    for (size_t letter = TextField::Focused()->Value().size(); letter > 0; --letter) game.Key(Key::BACKSPACE);
    game.Type(text);
    game.Key(Key::ENTER);
}

// Writes the shipped shift out as file text. `EditShift` starts from it and `CheckSavedShift`
// compares with it, so both must use this one form.
std::string ShiftFileText(const std::string& name) {
    return LevelFileText(*Resources::Shipped().Load<LevelConfig>(LevelConfig::PathOf(name)));
}

/// The level editor on a folder that holds the shift's file as the drafter left it, with the shift loaded and changed.
Action EditShift(std::string name) {
    return [=](Driver& game) {
        const std::filesystem::path folder = game.DataFolderPath() / "levels";
        // Set before the scene starts, so that the editor comes up with this folder.
        game.options.configuration["levelFolder"] = folder.string();
        game.StartScene(EDITOR_SCENE);
        game.Frames(2);
        std::filesystem::create_directories(folder);
        // The file has to be in place before Load is tapped below.
        ReplaceFile(folder / (name + ".json"), ShiftFileText(name));
        TypeInto(game, "Shift", name);
        game.Tap(std::string(EDITOR_SCREEN) + "Load");
        // A downloaded restaurant's shift opens once its package has come.
        game.WaitUntil([] { return EditorHandler::instance->isLoaded; });
        // Leaves a change in the editor that is not yet saved, which gives the deed something to
        // write.
        TypeInto(game, "Customer Wait", "97");
    };
}

void SaveShift(Driver& game) {
    game.Tap(std::string(EDITOR_SCREEN) + "Save");
    game.Wait(1);
    // A save that did not happen would leave the errand with nothing to test, so the editor's own
    // word is required.
    if (!game.Shows("Saved")) throw DriverError("the editor did not save the shift");
}

/// The saved shift reads whole, and the drafter knows to leave it alone once it differs from the drafted one.
Action CheckSavedShift(std::string name) {
    return [=](Driver& game) {
        const std::filesystem::path folder = game.DataFolderPath() / "levels";
        const std::filesystem::path file = folder / (name + ".json");
        try {
            // Reading is the whole test; the object that comes of it is not needed and goes at
            // once.
            ReadShiftFile(file).Object().DestroyNow();
        } catch (const std::exception& error) {
            // Turned into the kind of error that an errand's check is expected to throw, with the
            // reason kept.
            throw DriverError(fmt::format("the saved shift does not read: {}", error.what()));
        }
        // Binary, so that no line ending is converted and the comparison is byte for byte.
        std::ifstream stream(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        // Two states pass: the file still as drafted, as after a kill before the save, or a
        // changed file that is listed as edited. A changed file without its entry is the half-done
        // save that this check is after.
        if (text != ShiftFileText(name) && !ReadEditedShifts(folder).contains(name)) {
            throw DriverError("the saved shift is not listed as edited, and the drafter would overwrite it");
        }
    };
}

}  // namespace

std::vector<Errand> AllErrands() {
    // Ten coins do not pay for the upgrade, so the purchase goes through the top-up with gems and
    // changes both currencies.
    const PreparedPlayer shortOfCoins{.level = 8, .knowsEverything = true, .coins = 10, .gems = 500};
    const std::vector<std::string> calendarKeys{DailyRewardsManager::CURRENTDAY,
                                                DailyRewardsManager::LASTCONSUMEDDATE_DATA_PREFS};
    // All of this belongs to the preparation of the daily gift: the three tasks are collected and
    // the gift is tapped, and the deed starts there.
    const Controls allTasks{"HUD/Daily", "Task 0/Collect", "Task 1/Collect", "Task 2/Collect", "Gift Bar/Gift"};
    // The entries follow the order of the fields in `Errand`: name, preparation, deed, keys. What
    // is left out stays empty, so an errand without keys changes nothing but the profile.
    std::vector<Errand> errands{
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
    };
    const Atlas atlas = Atlas::Read();
    // At least two regions, so that there is a switch to test, but no more than the atlas has. One
    // reachable region out of three gives 2, and the loops below run for region 1; an atlas of one
    // region gives 1, and they do not run.
    const int regions = std::min(std::max(atlas.reachableRegions, 2), static_cast<int>(atlas.regions.size()));
    for (int region = 1; region < regions; ++region) {
        // A pair for each region: there from region 0, and back to region 0. Region 0 is the other
        // end of both, so the loop starts at 1.
        errands.push_back(
            {fmt::format("a switch to region {}", region), InRegionAfterVisiting(region, 0, atlas), SwitchTo(region)});
        errands.push_back({fmt::format("a switch back from region {}", region),
                           InRegionAfterVisiting(region, region, atlas), SwitchTo(0)});
    }
    for (int region = 1; region < regions; ++region) {
        // A region that starts at level 91 is entered at level 94, with one shift won, so the deed
        // wins the second.
        errands.push_back({fmt::format("a shift won in region {}", region),
                           InShift(atlas.regions[region].firstLevel + 3, 1), WinAndLeave});
    }
    for (const Atlas::Restaurant& restaurant : atlas.RestaurantsOf(atlas.reachableRegions)) {
        if (restaurant.isDownloaded) {
            errands.push_back({"the download of " + restaurant.id, LosePackage(restaurant), Download});
        }
    }
    // A shift of each region's first restaurant, and of every downloaded one, whose menu the editor takes from its
    // package.
    for (const Atlas::Restaurant& restaurant : atlas.RestaurantsOf(atlas.reachableRegions)) {
        const Atlas::Region& map = atlas.regions[restaurant.region];
        if (restaurant.firstLevel != map.firstLevel && !restaurant.isDownloaded) continue;
        // Counts the level within its region: a restaurant that starts at 31 in a region from
        // level 1 gives 31 - 1 + 2 = 32, and one at 121 in a region from 91 gives 32 too.
        const std::string shift = ShiftName({restaurant.region, restaurant.firstLevel - map.firstLevel + 2, 1});
        // The empty braces stand in for the keys, so that the path after them lands in `files`.
        // The path has to match the file that `EditShift` puts into the data folder.
        errands.push_back({"a save in the level editor of the shift " + shift,
                           EditShift(shift),
                           SaveShift,
                           {},
                           {"levels/" + shift + ".json"},
                           CheckSavedShift(shift)});
    }
    return errands;
}
