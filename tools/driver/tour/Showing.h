#pragma once

#include <functional>
#include <string>
#include <vector>

class Driver;

/// One showing of a tutorial, and the way by which a player comes to it.
struct Showing {
    std::string name;
    /// Launches the game, and plays up to the tutorial's real trigger.
    std::function<void(Driver&)> reach;
    /// Tells the showings of one tutorial apart.
    std::string occasion = {};

    std::string Title() const { return name + occasion; }

    static const std::vector<Showing>& All();
};
