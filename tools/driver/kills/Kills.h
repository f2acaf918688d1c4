#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver/kills/Errand.h"

/// How the kills during one errand turned out.
struct KillTally {
    int notMade = 0;
    int made = 0;
    /// The restarts that failed, or found the errand half made.
    std::vector<std::string> faults;
};

/// Runs the errands in turn, each time in a process of its own with a real data folder, sends that SIGKILL at a random
/// moment, and restarts. Half of the kills fall inside a frame that stores something. Gives a tally for each errand.
std::vector<KillTally> KillDuring(const std::vector<Errand>& errands, int kills, std::uint64_t seed, int jobs);
