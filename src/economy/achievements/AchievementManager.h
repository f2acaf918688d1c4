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

    /// A stored record that does not read is kept aside, and the player starts afresh.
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
    void TakeOffClaimableList(short elementId);
};
