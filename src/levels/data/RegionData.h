#pragma once

#include <string>
#include <vector>

class Fields;

constexpr int SHIFTS_PER_LEVEL = 3;
/// The map opens this many levels at a time, and each such group has one extra shift.
constexpr int LEVELS_PER_SEGMENT = 10;

/// One shift of a level.
struct SubLevelData {
    std::string levelConfigID;

    void Describe(Fields& fields);
};

/// One level of the region table, with the player's progress on it. A ticket is a key.
struct LevelData {
    /// The shift that wins the key.
    int ticketOnIndex = 0;
    /// The shifts won, which is also the index of the next one. Extra shifts take it beyond 3.
    int subLevelIndex = 0;
    bool isExtraShift = false;
    std::vector<SubLevelData> subLevelData;

    bool isTicketCollected() const { return subLevelIndex > ticketOnIndex; }
    bool IsLevelCleared() const { return subLevelIndex > 0; }
    void Initialize() { subLevelData.assign(SHIFTS_PER_LEVEL, {}); }
    /// An extra shift replays the last one.
    const SubLevelData& NextShift() const;
    void Describe(Fields& fields);
};

struct Region {
    std::vector<LevelData> levelsData;

    int GetNoOfTicketsCollected() const;
    int GetNoOfTicketsToCollectForRestaurant(int restaurantIndex, int regionIndex) const;
    int GetNoOfTicketCollectedInRestaurant(int restaurantIndex, int regionIndex) const;
    bool IsAllTicketsCollected() const;
    bool IsAllTicketsCollectedOfCurrentGroup() const { return IsAllTicketsCollected(); }
    void Describe(Fields& fields);
};

/// The table of every level of every region.
struct RegionData {
    std::vector<Region> regions;

    void Describe(Fields& fields);
};
