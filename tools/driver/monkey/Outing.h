#pragma once

#include <string>
#include <vector>

struct DriverOptions;
class Fields;

/// What the monkey got up to.
struct OutingReport {
    long frames = 0;
    int launches = 0;
    int waysBack = 0;
    int shiftsWon = 0;
    int gatesOpened = 0;
    int regionSwitches = 0;
    std::vector<std::string> tutorials;

    void Describe(Fields& fields);
};

constexpr long FRAMES_PER_OUTING = 20'000;

/// Gives the monkey a player, drawn by the seed, for at least so many frames. Spells of mischief alternate with finding
/// the way back to a level, which is often played well. Throws at the first fault; the same seed repeats it.
OutingReport GoOnOuting(const DriverOptions& options, long frames);
