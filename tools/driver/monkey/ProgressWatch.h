#pragma once

#include <string>

#include "framework/profile/PlayerData.h"

class Driver;

/// Looks at the saved game after every frame, and throws at a negative balance or at progress that was lost.
class ProgressWatch {
public:
    explicit ProgressWatch(Driver& game);

    void Look();
    /// As last stored.
    const PlayerData& Profile() const { return profile; }

private:
    void LookForUnsavedChanges() const;

    Driver& game;
    std::string storedText;
    PlayerData profile;
};

/// The profile as text, without the items that are merely listed at level 0 and without the map's scroll point.
std::string Achievements(PlayerData profile);
