#pragma once

#include "driver/PreparedPlayer.h"

/// The ways by which a player comes to the map, and to what awaits them there.
namespace MapVisit {

/// From the start screen, until the loading screen has gone.
void Enter(Driver& game);
/// Launches and enters, and turns down a plea for a rating.
void Begin(Driver& game, const PreparedPlayer& player);
void LeaveTheWonShift(Driver& game);
void ClaimTheCalendar(Driver& game);

/// Level 5 has just opened, which brings up the calendar for the first time.
void AfterTheFirstCalendar(Driver& game);
/// Level 6's key has just been won, and flies to the lock.
void AfterTheFirstKey(Driver& game);

}  // namespace MapVisit
