#pragma once

#include <functional>
#include <string>
#include <vector>

class Driver;

/// Something that changes the saved game, and must be stored wholly or not at all.
struct Errand {
    std::string name;
    /// Brings a new game to just before the deed.
    std::function<void(Driver&)> prepare;
    std::function<void(Driver&)> deed;
    /// The stored keys that it changes, besides the profile.
    std::vector<std::string> keys = {};
    /// The files that it changes, besides the packages, by their paths in the data folder.
    std::vector<std::string> files = {};
    /// Looks further at what a restart finds, and throws a `DriverError` at harm that the ledger cannot show.
    std::function<void(Driver&)> check = {};
};

/// Purchases, claims, won shifts, region switches, downloads and saves in the level editor.
std::vector<Errand> AllErrands();
