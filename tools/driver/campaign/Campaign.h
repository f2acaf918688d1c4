#pragma once

#include <functional>
#include <string>

class Driver;

/// A new player's way through the game, by pointer alone and without paying for anything: tutorials, shifts, upgrades,
/// locks and gifts, with lost shifts, restarts and nights in between.
struct Campaign {
    /// It ends when every key up to this level, counted through all regions, is won: by default the last of the game.
    int lastLevel = 280;
    /// Before each lock and gift box, also the shifts that win no key.
    bool playsEveryShift = false;
    /// Hears of each thing that the player does.
    std::function<void(const std::string&)> tell = [](const std::string&) {};

    /// Launches the game and plays. Throws when the player is stuck, loses something or misses a tutorial or a gift.
    void Play(Driver& game) const;
};
