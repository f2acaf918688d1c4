#pragma once

#include <map>
#include <string>
#include <vector>

#include "driver/shifts/ShiftSheet.h"
#include "levels/data/TutorialOccasions.h"

/// One item of a restaurant's shop.
struct Upgradable {
    std::string id;
    int opensAtLevel = 1;
    /// By upgrade level: what it costs to get there, and what a portion then earns (none for equipment).
    std::vector<int> costs;
    std::vector<int> prices;
};

/// One thing that a customer can order.
struct MenuEntry {
    OrderItem item;
    /// As `SpellOrder` writes it.
    std::string spelling;
    /// The dish and its ingredients, by class name and by the id of their item.
    std::vector<std::string> kinds;
    std::vector<std::string> itemIds;
    int opensAtLevel = 1;
    bool comesFromMachine = false;
};

/// A restaurant with its levels, as plain values that outlast the game they were read from. Levels count from 1 in
/// their region, shifts from 1.
struct Venue {
    std::string id;
    int region = 0;
    int firstLevel = 1;
    int lastLevel = 1;
    int levelsInEarlierRegions = 0;
    /// The coins that a player is sure to bring along: a new player's in the first restaurant, else none.
    int startingCoins = 0;
    /// In the order of the shop.
    std::vector<Upgradable> items;
    std::vector<MenuEntry> menu;
    std::map<int, int> keyShifts;
    /// By level and shift; those without a file are missing.
    std::map<std::pair<int, int>, ShiftSheet> shifts;

    /// Every restaurant of the running game that is at hand; one whose shifts are still to be drafted only when asked
    /// for, since it has nothing to play yet.
    static std::vector<Venue> AllOfRunningGame(bool withUndrafted = false);
    /// Launches a game to read them, and closes it again.
    static std::vector<Venue> All(bool withUndrafted = false);

    int LevelCount() const { return lastLevel - firstLevel + 1; }
    int OverallLevel(int level) const { return levelsInEarlierRegions + level; }
    bool IsFirstOfGame() const { return OverallLevel(firstLevel) == 1; }
};
