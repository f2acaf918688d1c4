#pragma once

#include <optional>

/// Decides where on the current region's map a player goes next. Its answers count levels from 1 in that region.
class Itinerary {
public:
    /// `lastLevel` counts through all regions.
    Itinerary(int lastLevel, bool playsEveryShift) : lastLevel(lastLevel), playsEveryShift(playsEveryShift) {}

    /// The first open level that lacks its key. Once all have theirs, perhaps one with a shift left.
    std::optional<int> NextLevel() const;
    /// Whether the lock or gift box after the open levels is on the way, and has yet to be opened.
    bool IsGateDue() const;
    /// Whether the way goes on beyond the last level of the current region.
    bool IsNextRegionDue() const;

private:
    int lastLevel;
    bool playsEveryShift;
};
