#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

class Driver;
class LevelConfig;

/// A player some way into the game, who has won every shift of the earlier levels and seen their tutorials:
///
///     PreparedPlayer{.level = 8, .knowsEverything = true}.EnterShift(game);
struct PreparedPlayer {
    /// The level reached, counted from 1 through all regions.
    int level = 1;
    /// On that level.
    int shiftsWon = 0;
    /// No tutorial, and no plea for a rating, is left to interrupt.
    bool knowsEverything = false;
    /// The upgrade level of every kitchen item, and of single items by their ids.
    int upgradeLevel = 0;
    std::map<std::string, int> upgrades = {};
    // What is left out stays as a new player has it.
    std::optional<int> coins = {};
    std::optional<int> gems = {};
    std::optional<int> lollipops = {};
    std::optional<int> modaks = {};
    /// Of each of the three level boosters, and of each of the three end-of-shift offers.
    std::optional<int> levelBoosters = {};
    std::optional<int> offers = {};

    using ShiftChange = std::function<void(LevelConfig&)>;

    /// Replaces what is stored with this player, and launches the game.
    void Launch(Driver& game) const;
    /// Launches, and goes straight into the player's next shift. See `StartShift`.
    void EnterShift(Driver& game, const ShiftChange& change = {}) const;
    /// Starts the next shift of a level of the current region, from any scene, and waits until the loading screen has
    /// gone. `change` may first rewrite the shift, for the rest of this launch.
    static void StartShift(Driver& game, int levelNo, const ShiftChange& change = {});
    /// The levels, counted through all regions, that a player can walk to: those of the first region and of each
    /// region to which the map of the one before it has a signpost. A player may be prepared beyond them, to look.
    static int ReachableLevels();
    /// How many regions, from the first, those levels lie in.
    static int ReachableRegions();
};
