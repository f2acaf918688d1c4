#pragma once

#include <functional>
#include <string>
#include <vector>

class Tourist;

/// One launch of the game, and a walk past sights that belong together.
struct Walk {
    std::string name;
    std::function<void(Tourist&)> take;
};

/// The walks that together pass every screen, popup, kitchen and tutorial step.
namespace Tour {

std::vector<Walk> OfTheMap();
std::vector<Walk> OfTheShops();
std::vector<Walk> OfShifts();
std::vector<Walk> OfTutorials();

}  // namespace Tour
