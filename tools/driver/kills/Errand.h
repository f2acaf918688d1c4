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
};

/// Purchases, claims, won shifts and a download.
std::vector<Errand> AllErrands();
