#pragma once

#include <climits>
#include <vector>

#include "driver/Processes.h"
#include "driver/shifts/Trial.h"

namespace CLI {
class App;
}

/// The options of the commands that play many shifts.
struct ShiftChoice {
    int seeds = 10;
    int jobs = CoreCount();
    /// Counted through all regions.
    int firstLevel = 1;
    int lastLevel = INT_MAX;

    void AddTo(CLI::App& options);
    /// Every chosen shift, for `STEADY` in the kitchen that the earlier ones pay for. Throws when there is none.
    std::vector<Trial> TrialsOf(const std::vector<Venue>& venues) const;
};
