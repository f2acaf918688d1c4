#pragma once

#include <string>
#include <vector>

/// What the tables of regions and restaurants hold, read from a game of its own. Levels are counted from 1 through all
/// regions.
struct Atlas {
    struct Restaurant {
        std::string id;
        int region = 0;
        int firstLevel = 1;
        int lastLevel = 1;
        bool isDownloaded = false;
        /// Its kitchen, shop and last shift have been built: a shipped template or a package, and the shift files.
        bool isBuilt = false;
    };
    struct Region {
        std::string name;
        int firstLevel = 1;
        int lastLevel = 1;
        std::vector<Restaurant> restaurants;
        /// Every restaurant of it is built.
        bool isBuilt = false;
        bool hasMap = false;
    };

    /// Those that a player can walk to, from the first.
    int reachableRegions = 1;
    std::vector<Region> regions;

    /// Starts a game, reads, and ends it. No other game may be running.
    static Atlas Read();
    /// The restaurants of the first so many regions, in their order.
    std::vector<Restaurant> RestaurantsOf(int regionCount) const;
    /// How many regions, from the first, are built.
    int BuiltRegions() const;
};
