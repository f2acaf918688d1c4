#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/achievements/AchievementData.h"
#include "engine/scene/Component.h"

/// Counts the player's progress on the achievements, lets reached tiers be claimed, and stores it all as one record.
/// A claim raises the reward as an event and credits nothing itself.
class AchievementManager final : public Component {
public:
    static inline Ref<AchievementManager> Instance;

    Ref<AchievementData> achievementData;
    PlayerAchievementData playerAchievementData;
    /// How many of the claimable ones the player has been told of.
    int claimableAchievements = 0;
    /// The ids last looked up.
    std::vector<short> indexes;

    /// A stored record is kept as far as it reads, with an entry for every achievement of the table. Damage is kept
    /// aside; a record that does not read at all starts the player afresh.
    void FetchData();
    /// Brings the record in line with the table when the game's version has changed.
    void CheckForUpdate();
    /// A value of 0 or less sets the progress of that kind back to 0.
    void AddProgressOf(AchievementsEnum item, int value);
    std::vector<short> GetAchievementIndex(AchievementsEnum item);
    bool HasAchieved(short elementId) const;
    void AddToClaimableList(short elementId);
    /// Pays the next tier only while it is reached and not yet claimed.
    void ClaimAchievement(short elementId);
    void WriteData();

    bool IsClaimable(short elementId) const;
    bool HasAnyClaimableAchievements(bool isNew) const;
    void ResetNewClaimableAchievementsToSeen();
    /// The name of the one reached last.
    std::optional<std::string> GetNameToBeShownOnAchievementBanner() const;

    void Describe(Fields& fields) override;

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    int ClaimableCount() const { return static_cast<int>(playerAchievementData.claimableItems.size()); }
    void StartAfresh();
    /// Brings every value inside its range and gives each achievement an entry; tells whether anything lay outside.
    bool BringInLineWithTheTable();
    /// Tells whether there was anything to drop.
    bool DropWhatTheTableLacks();
    void AddWhatTheRecordLacks();
    void TakeOffClaimableList(short elementId);
};
