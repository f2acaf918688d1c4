#pragma once

#include "driver/PreparedPlayer.h"
#include "levels/map/MapGame.h"

/// The real game on the map, with the taps that a daily visit takes.
class DailyGame : public MapGame {
public:
    /// Stops at the start screen. The player has seen every tutorial, and claimed the calendar's first day today.
    void LaunchAt(int level, int gems = 50);
    /// Makes today's tasks 70 dishes (130 coins), 6 combos (80) and 70 customers (200). Call it before the map opens.
    void DealKnownTasks();
    /// Ends the game without warning, and comes back to the map so much later.
    void ReturnAfter(double hours);
    /// Loads the map anew in the same launch, as the end of a shift does.
    void ReopenMap();
    /// For the rest of this launch.
    void RunOutOfVideos();

    /// Taps a button that leads to a rewarded video, and watches that to its end or closes it early.
    void WatchVideo(std::string_view button, bool toTheEnd);
    /// Whether the calendar has come up.
    bool OffersPrize();
    void AwaitPrizeCard();
    void TapPrizeCard();
    /// Claims today's prize plainly, and closes the calendar.
    void ClaimPrize();
    /// Whether a drag moves the map.
    bool MapScrolls();
};
