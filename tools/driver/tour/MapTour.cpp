// The start screen, the map and its popups.

#include <fmt/core.h>

#include "driver/MapMoves.h"
#include "driver/MapVisit.h"
#include "driver/players/TestPlayer.h"
#include "driver/tour/Tour.h"
#include "driver/tour/Tourist.h"
#include "economy/lives/EnergyManager.h"
#include "economy/tasks/DailyTaskManager.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/buttons/UpgradeButton.h"
#include "levels/map/locks/KeyGate.h"
#include "levels/map/regions/NewWorld.h"

namespace {

// Takes the level as counted through all regions, unlike `ScrollToLevel`, which counts within the
// region on show.
PreparedPlayer At(int level) { return {.level = level, .knowsEverything = true}; }

/// A level counted through all regions, as the map of its own region counts it.
int InRegion(int level) { return level - LevelManager::instance->GetLevelNumberToAdd(); }

void ScrollToLevel(Tourist& game, int level) {
    // `PointOfLevel` counts from 0, so level 10 is point 9.
    MapMoves::ScrollTo(game, LevelSelectionView::Current().pathHolder->PointOfLevel(level - 1));
}

void ChooseGate(Tourist& game) {
    const SceneObject& gate = LevelSelectionView::Current().Gate()->Object();
    // The gate may lie far off screen, so the map is scrolled to it before it is looked at and
    // tapped.
    MapMoves::ScrollTo(game, gate);
    game.Look("gate");
    game.Tap(gate);
}

void Start(Tourist& game) {
    // Launches without entering the map, since the title screen is what this walk is about.
    At(1).Launch(game);
    game.LookAt("Play", "title");
    game.Tap("Play");
    game.Film("loading", 5, 0.16f);
}

void Offline(Tourist& game) {
    // Has to be set before `Start`, so that the launch already meets a link that leads nowhere.
    game.options.configuration["probeLink"] = "file:///nowhere";
    game.Start();
    game.LookAt("Retry", "popup");
}

/// These answer a server and an advertising network, which the tour does without.
void Notices(Tourist& game) {
    game.EnterMap(At(14));
    UIManager::instance->initialUI->GenerateNoAdsAvailabePop();
    game.LookAt("No Advertisement/OK", "no-video");
    // The update popup belongs to the start screen, so the game is restarted to leave the map.
    game.Restart();
    game.WaitFor("Play");
    // The popup is found next to the play screen, under the same parent, and switched on by hand,
    // since no server asks for it here.
    game.Find("Play Screen").Parent()->Find("Update Popup")->SetActive(true);
    game.LookAt("Update Popup/Update", "update");
}

void Street(Tourist& game) {
    game.EnterMap({.level = 87, .shiftsWon = 1, .knowsEverything = true, .coins = 12480, .gems = 1250});
    // Stops at 1, 10, 19 and so on up to 91, which makes eleven views.
    for (int level = 1; level <= 91; level += 9) {
        ScrollToLevel(game, level);
        game.Look(fmt::format("level-{}", level));
    }
}

/// The spice coast: every level, and its first steps.
void Coast(Tourist& game) {
    // `EnterMap` counts through all regions and the loop within this one: overall level 91 is the
    // first here, so 190 is level 100.
    game.EnterMap({.level = 190, .shiftsWon = 1, .knowsEverything = true, .coins = 12480, .gems = 1250});
    for (int level = 1; level <= 101; level += 9) {
        ScrollToLevel(game, std::min(level, 100));
        game.Look(fmt::format("level-{}", level));
    }
    game.EnterMap({.level = 91, .knowsEverything = true});
    game.Look("first");
    ScrollToLevel(game, 10);
    game.Look("lock");
    game.Press("HUD/Regions");
    game.AwaitScene(SceneHandler::REGIONS_SCENE);
    game.LookAt("Back", "regions");
}

/// The night market: every level, and its first steps.
void Market(Tourist& game) {
    game.EnterMap({.level = 280, .shiftsWon = 1, .knowsEverything = true, .coins = 12480, .gems = 1250});
    for (int level = 1; level <= 91; level += 9) {
        // The last step is 91, one past the end of this region. It scrolls to level 90 but keeps
        // the name `level-91`.
        ScrollToLevel(game, std::min(level, 90));
        game.Look(fmt::format("level-{}", level));
    }
    // A second entry at the region's first level shows the map with nothing won, where the views
    // above had almost everything won.
    game.EnterMap({.level = 191, .knowsEverything = true});
    game.Look("first");
    ScrollToLevel(game, 10);
    game.Look("lock");
}

void Levels(Tourist& game) {
    game.EnterMap({.level = 18, .shiftsWon = 1, .knowsEverything = true, .coins = 900});
    game.Open("Level 18", "popup");
    game.Open("Level Popup/Instant cook", "booster-picked");
    game.Choose("Level Popup/Close");
    // An earlier level than the current one, so all its shifts are won and its popup offers the
    // extra shift.
    game.Open("Level 17", "all-served");
    game.Open("Find Extra Shift", "extra-shift");
    game.Press("Level Popup/Play");
    game.Film("loading", 2, 0.4f);
}

void Options(Tourist& game) {
    game.EnterMap(At(1));
    game.Look("first-map");
    game.Open("Settings", "settings");
    game.Open("Music", "music-off");
    game.Open("Credits", "credits");
    // The credits lie over the settings, so they are closed first; the settings must be gone
    // before the escape key can ask about quitting.
    game.Choose("Credits Page/Close");
    game.Choose("Settings Page/Close");
    game.Key(Key::ESCAPE);
    game.LookAt("Quit Popup/No", "quit");
    game.Choose("Quit Popup/No");
    // A player on level 1 has no keys, so the gate answers with the popup for finding them.
    ChooseGate(game);
    game.LookAt("Find Popup/Find", "keys-missing");
    game.Choose("Find Popup/Close");
    // Index 1 is the second restaurant, which this player has not reached.
    const SceneObject& closedRestaurant = LevelSelectionView::Current().regionLayerData->upgradeButtons.at(1)->Object();
    MapMoves::ScrollTo(game, closedRestaurant);
    game.Tap(closedRestaurant);
    game.LookAt("Find Popup/Find", "restaurant-closed");
    game.Choose("Find Popup/Close");
    game.Press("HUD/Regions");
    game.AwaitScene(SceneHandler::REGIONS_SCENE);
    game.LookAt("Back", "regions");
}

/// Wins the shifts of a level until one of them pays its key, and returns to the map.
void WinKey(Tourist& game, int level) {
    game.EnterMap({.level = level, .knowsEverything = true, .upgradeLevel = 2});
    const int levelNo = InRegion(level);
    // Tickets are indexed from 0 within the region: overall level 110 is level 20 of its region
    // and ticket 19. The key may come before the last shift, so the loop asks after each win.
    while (!LevelManager::instance->IsTicketCollected(levelNo - 1)) {
        PreparedPlayer::StartShift(game, levelNo);
        // Throws on a lost shift, so the loop cannot go round forever without progress.
        STEADY.Win(game);
        game.Wait(1);
        game.Press("Great");
        // The map must be back before the next pass, which starts its shift from there.
        game.AwaitScene(SceneHandler::MAP_SCENE);
    }
}

void KeyFlight(Tourist& game) {
    WinKey(game, 18);
    // `WinKey` returns as soon as the map shows, so filming at once catches the key on its way.
    game.Film("flight", 5, 0.35f);
}

/// The gift box of the restaurant that ends with this level.
Walk GiftBox(std::string name, int level) {
    // The level is captured by value, because the walk runs long after this function has returned.
    return {std::move(name), [level](Tourist& game) {
                WinKey(game, level);
                // Gives the key time to land before the gate is tapped.
                game.Wait(4);
                ChooseGate(game);
                game.Film("arrives", 2, 0.75f);
                // The number of rewards is not fixed: each tap brings on the next, until the gift
                // screen closes by itself.
                for (int reward = 1; game.IsVisible("Gift Screen"); ++reward) {
                    game.Tap(100, 100);
                    game.Film(fmt::format("reward-{}", reward), 2, 0.7f);
                }
            }};
}

/// The last gift of the region that ends with this level, and its map once every key is won.
Walk End(std::string name, int level) {
    return {std::move(name), [level](Tourist& game) {
                WinKey(game, level);
                game.Wait(4);
                ChooseGate(game);
                // The gift takes its time to appear, so the walk waits for its text before tapping
                // anywhere.
                game.WaitUntil([&] { return game.Shows("Tap to continue"); });
                game.Wait(2);
                game.Tap(100, 100);
                game.Film("last-gift", 1, 2);
                game.Tap(100, 100);
                game.Film("all-done", 1, 4);
                // The signpost onward, where a next region can be reached.
                const Ref<NewWorld> signpost = LevelSelectionView::Current().regionLayerData->newWorld;
                // A region without a way onward has no signpost, and its walk ends with the map.
                if (!signpost) return;
                game.Tap(signpost->Object());
                game.AwaitScene(SceneHandler::MAP_SCENE);
                game.Look("next-region");
            }};
}

void Developer(Tourist& game) {
    // Set before `EnterMap` launches the game, so that the developer button is there.
    game.options.developer = true;
    game.EnterMap(At(14));
    game.Open("Developer", "panel");
}

/// The lock after this level, once every key before it is won.
Walk Lock(std::string name, int level) {
    return {std::move(name), [level](Tourist& game) {
                WinKey(game, level);
                game.Wait(4);
                ChooseGate(game);
                // With every key up to this level won, the gate offers to open, where a player
                // short of keys gets the `Find Popup` instead.
                game.LookAt("Open Popup/Open", "popup");
                game.Tap("Open Popup/Open");
                game.Film("opens", 2, 0.25f);
            }};
}

/// A later region some way in: a level's popup, a gate short of keys, a restaurant still closed, the region list with
/// every card, and the signpost back, which crosses into the region before.
Walk LaterRegion(std::string name, int level) {
    return {std::move(name), [level](Tourist& game) {
                game.EnterMap({.level = level, .shiftsWon = 1, .knowsEverything = true, .coins = 900});
                // The buttons are labelled by the count within the region, so overall level 95 is
                // found as `Level 5`.
                game.Open(fmt::format("Level {}", InRegion(level)), "popup");
                game.Choose("Level Popup/Close");
                ChooseGate(game);
                game.LookAt("Find Popup/Find", "keys-missing");
                game.Choose("Find Popup/Close");
                const auto& buttons = LevelSelectionView::Current().regionLayerData->upgradeButtons;
                const SceneObject& closedRestaurant = buttons.at(1)->Object();
                MapMoves::ScrollTo(game, closedRestaurant);
                game.Tap(closedRestaurant);
                game.LookAt("Find Popup/Find", "restaurant-closed");
                game.Choose("Find Popup/Close");
                game.Press("HUD/Regions");
                game.AwaitScene(SceneHandler::REGIONS_SCENE);
                game.LookAt("Back", "regions");
                game.Press("Back");
                // The signpost is part of the map, so it can be looked up only after the region
                // list has given way to it.
                game.AwaitScene(SceneHandler::MAP_SCENE);
                const SceneObject& signpost = game.Find("Previous Region");
                MapMoves::ScrollTo(game, signpost);
                game.Look("signpost");
                game.Tap(signpost);
                game.Film("crossing", 3, 0.4f);
                // Both sides of the crossing are the map scene; the wait comes after filming, so
                // that the last view shows the region before.
                game.AwaitScene(SceneHandler::MAP_SCENE);
                game.Look("crossed");
            }};
}

void Lives(Tourist& game) {
    // Starting without gems makes the refill at the end fail, which is the view wanted there.
    game.EnterMap({.level = 14, .knowsEverything = true, .gems = 0});
    // Each pass leaves a shift unfinished and so costs one life, from five down to none.
    for (int life = 5; life > 0; --life) {
        PreparedPlayer::StartShift(game, 14);
        for (const char* control : {"Buttons/Pause", "Back to Map"}) game.Choose(control);
        game.Press("Leave");
        game.AwaitScene(SceneHandler::MAP_SCENE);
        // The loss is filmed once, on the second pass; the pause that follows lets it finish on
        // every pass.
        if (life == 4) game.Film("heart-breaks", 5, 0.6f);
        game.Wait(3);
    }
    game.Look("none-left");
    game.Open("Level 14", "popup");
    game.Open("No Lives Popup/Refill", "too-few-gems");

    // Launch and map are separate steps here, as the unlimited lives must be granted before the
    // map draws its counter.
    At(14).Launch(game);
    EnergyManager::Instance->InfiniteLife(30, 0);
    MapVisit::Enter(game);
    game.Look("unlimited");
}

void DailyPrize(Tourist& game) {
    game.EnterMap({.level = 5});
    game.LookAt("Calendar/Claim", "first-day");
    game.Tap("Calendar/Claim");
    // An advertisement may cover the prize, so filming waits until the card shows and the
    // advertisement is gone.
    game.WaitUntil([&] { return game.IsVisible("Prize Card") && !game.IsVisible("House Advertisement"); });
    game.Film("prize", 2, 0.4f);
    game.Tap(100, 100);
    game.Film("collected", 2, 0.3f);

    At(24).Launch(game);
    // Moved after the launch but before the map, which then opens with the calendar of the second
    // day.
    game.MoveClock(24);
    MapVisit::Enter(game);
    game.LookAt("Calendar/Claim", "second-day");
}

void DailyTasks(Tourist& game) {
    At(24).Launch(game);
    game.WaitFor("Play");
    // Advances every kind of task at once, by casting 0 to 11 to the enum, so it does not matter
    // which tasks the day has drawn. A new kind would need the bound raised.
    const auto advance = [](int amount) {
        for (int kind = 0; kind < 12; ++kind)
            DailyTaskManager::Instance->AddProgressToDailyTask(DailyTaskEnum(kind), amount);
    };
    // Made before the map is entered, so the progress is announced there as a toast.
    advance(1);
    game.Tap("Play");
    game.AwaitScene(SceneHandler::MAP_SCENE);
    game.Film("toast", 1, 1);
    game.Wait(6);
    game.Open("HUD/Daily", "begun");
    game.Choose("Daily Tasks/Close");
    // Large enough to finish any task in one go, whatever it still lacks.
    advance(10000);
    // Going to the regions and back loads the map afresh, so the daily button is used on a map
    // that knows of the finished tasks.
    game.Press("HUD/Regions");
    game.Press("Back");
    game.AwaitScene(SceneHandler::MAP_SCENE);
    game.Choose("HUD/Daily");
    game.Open("Task 0/Collect", "finished");
    // Collecting the first three tasks fills the bar far enough for the gift that is pressed next.
    game.Choose("Task 1/Collect");
    game.Open("Task 2/Collect", "collected");
    game.Press("Gift Bar/Gift");
    game.Film("gift", 2, 0.75f);
    game.Tap(100, 100);
    game.Film("gift-opens", 3, 0.5f);
}

void Happiness(Tourist& game) {
    game.EnterMap(At(24));
    game.Open("HUD/Happiness", "activities");
    game.Open("Activity 0/Start", "timer");
    // Waits for the activity to run its full time, as its end is what gets filmed.
    game.WaitUntil([&] { return !game.IsVisible("Happiness Timer"); }, 200);
    game.Film("done", 2, 0.5f);
}

}  // namespace

// Pairs each walk with its name. The levels passed to `End` are the last of their regions: 90, 190
// and 280. Those for `LaterRegion`, 95 and 195, each lie five levels into theirs, far enough for a
// level popup but short of the keys for the gate.
std::vector<Walk> Tour::OfTheMap() {
    return {
        {"start", Start},
        {"offline", Offline},
        {"notices", Notices},
        {"options", Options},
        {"street", Street},
        {"coast", Coast},
        {"market", Market},
        {"levels", Levels},
        {"key", KeyFlight},
        GiftBox("gift-box", 10),
        GiftBox("gift-box-biryani", 120),
        GiftBox("gift-box-idli-dosa", 160),
        GiftBox("gift-box-burgers", 220),
        GiftBox("gift-box-noodle-bar", 250),
        Lock("lock", 20),
        Lock("lock-coast", 110),
        End("end", 90),
        End("end-coast", 190),
        End("end-market", 280),
        LaterRegion("region-coast", 95),
        LaterRegion("region-market", 195),
        {"developer", Developer},
        {"lives", Lives},
        {"calendar", DailyPrize},
        {"daily-tasks", DailyTasks},
        {"happiness", Happiness},
    };
}
