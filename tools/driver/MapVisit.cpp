/*
 * Chains launches, waits and taps into ready-made routes to the map. Enter expects the start
 * screen, so Begin and AfterTheFirstCalendar launch a player first, while AfterTheFirstKey arrives
 * by winning a shift. Waits stand between the taps, because a scene or window takes time to come
 * up.
 */
#include "driver/MapVisit.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/players/TestPlayer.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneHandler.h"
#include "tutorials/TutorialManager.h"

void MapVisit::Enter(Driver& game) {
    game.WaitFor("Play");
    game.Tap("Play");
    game.WaitUntil([] { return IsInScene(SceneHandler::MAP_SCENE); });
    game.Wait(1);
}

void MapVisit::Begin(Driver& game, const PreparedPlayer& player) {
    player.Launch(game);
    Enter(game);
    if (!game.IsVisible("Five Stars")) return;
    game.Tap("Close");
    game.Wait(1);
}

void MapVisit::LeaveTheWonShift(Driver& game) {
    // An advertisement may come between.
    while (Scenes::Current() != SceneHandler::MAP_SCENE) {
        // Ending the wait on either sign keeps it from running out when the map comes without
        // another button; the check below tells which of the two it was.
        game.WaitUntil([&] { return game.CanTap("Great") || Scenes::Current() == SceneHandler::MAP_SCENE; });
        if (game.CanTap("Great")) game.Tap("Great");
    }
}

void MapVisit::ClaimTheCalendar(Driver& game) {
    game.WaitFor("Calendar/Claim");
    game.Wait(1);
    if (TutorialManager::instance->hasTutorial) throw DriverError("a tutorial has not waited for the calendar");
    game.Tap("Calendar/Claim");
    game.WaitUntil([&] { return game.IsVisible("Prize Card") && !game.IsVisible("House Advertisement"); });
    game.Tap(100, 100);
}

void MapVisit::AfterTheFirstCalendar(Driver& game) {
    PreparedPlayer{.level = 5}.Launch(game);
    Enter(game);
    ClaimTheCalendar(game);
}

void MapVisit::AfterTheFirstKey(Driver& game) {
    // The single entry overrides the general level: items are upgraded to 2, then "pfryer" is set
    // back to 0.
    PreparedPlayer{.level = 6, .shiftsWon = 1, .upgradeLevel = 2, .upgrades = {{"pfryer", 0}}}.EnterShift(game);
    // Or it would come up over the result.
    game.Stored().Set("AdPushTutorial", std::int64_t{1});
    STEADY.Win(game);
    LeaveTheWonShift(game);
}
