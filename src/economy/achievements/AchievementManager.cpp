/*
 * Keeps the player's progress in every achievement, lists those with a reward to claim and pays
 * the rewards. `Start` loads the stored record, brings it in line with the table, then updates it
 * if the game's version has changed. Progress raises counts and fills the claimable list; claiming
 * moves to the next tier and takes the id off once no further tier is reached.
 * `claimableAchievements` holds how many claimable ones have been seen, which tells new ones from
 * old.
 */
#include "economy/achievements/AchievementManager.h"

#include <algorithm>
#include <limits>

#include "engine/content/Fields.h"
#include "engine/content/Json.h"
#include "engine/core/Log.h"
#include "engine/outside/Outside.h"
#include "framework/events/EventManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(AchievementManager);

namespace {

const std::string& GameVersion() { return Outside::Get().version; }

// Stops at the largest int instead of overflowing. The subtraction is itself within range only for
// a `value` of 0 or more, and the caller passes positive ones.
int Added(int progress, int value) {
    return progress > std::numeric_limits<int>::max() - value ? std::numeric_limits<int>::max() : progress + value;
}

}  // namespace

void AchievementManager::Describe(Fields& fields) { REQUIRED_FIELDS(achievementData); }

void AchievementManager::Start() {
    FetchData();
    CheckForUpdate();
}

void AchievementManager::FetchData() {
    if (!DataManager::HasKey(Constants::ACHIEVEMENT_DATA)) return StartAfresh();
    const std::string stored = DataManager::GetStringPrefData(Constants::ACHIEVEMENT_DATA);
    std::vector<std::string> damaged;
    std::optional<PlayerAchievementData> record = FromJsonKeepingWhatReads<PlayerAchievementData>(stored, damaged);
    if (!record) {
        // Called before `StartAfresh`, which writes a new record under the same key.
        DataManager::KeepDamaged(Constants::ACHIEVEMENT_DATA);
        return StartAfresh();
    }
    playerAchievementData = std::move(*record);
    // Has to come before the count below, as it may take ids off the claimable list.
    const bool wasOutside = BringInLineWithTheTable();
    for (const std::string& place : damaged) Log::Warning("The stored achievements are damaged at {}", place);
    if (wasOutside || !damaged.empty()) DataManager::KeepDamaged(Constants::ACHIEVEMENT_DATA);
    claimableAchievements = ClaimableCount();
    // Compares the text, so a record that loads unchanged is not written again.
    if (ToJson(playerAchievementData) != stored) WriteData();
}

bool AchievementManager::BringInLineWithTheTable() {
    // An achievement that the table no longer has goes with a new version, and is damage before one.
    bool wasOutside = playerAchievementData.version == GameVersion() && DropWhatTheTableLacks();
    for (auto& [id, player] : playerAchievementData.playerAchievements) {
        const AchievementElement* element = achievementData->achievementElements.Find(id);
        if (!element) continue;
        const PlayerAchievement before = player;
        player.progress = std::max(player.progress, 0);
        // A stored 5 for an achievement of three tiers becomes 3 and is reported as out of range;
        // a negative count becomes 0.
        player.claimedRewards = static_cast<short>(std::clamp<int>(player.claimedRewards, 0, element->TierCount()));
        wasOutside |= player.progress != before.progress || player.claimedRewards != before.claimedRewards;
    }
    // Additions do not affect the result: a missing entry is filled in without being treated as
    // damage.
    AddWhatTheRecordLacks();
    return wasOutside;
}

bool AchievementManager::DropWhatTheTableLacks() {
    PlayerAchievementData& record = playerAchievementData;
    const auto& table = achievementData->achievementElements;
    // Both lists can only shrink here, so a different sum means that something was removed.
    const size_t before = record.playerAchievements.entries.size() + record.claimableItems.size();
    std::erase_if(record.playerAchievements.entries, [&](const auto& entry) { return !table.Contains(entry.first); });
    std::erase_if(record.claimableItems, [&](short id) { return !table.Contains(id); });
    return record.playerAchievements.entries.size() + record.claimableItems.size() != before;
}

void AchievementManager::AddWhatTheRecordLacks() {
    // One that the record lacks is at its first tier with nothing done.
    for (const auto& [id, element] : achievementData->achievementElements) {
        if (!playerAchievementData.playerAchievements.Contains(id)) playerAchievementData.playerAchievements[id] = {};
    }
}

void AchievementManager::StartAfresh() {
    // Cleared first, because the next step adds only missing ids and would leave old progress
    // standing.
    playerAchievementData.playerAchievements.Clear();
    AddWhatTheRecordLacks();
    playerAchievementData.claimableItems.clear();
    playerAchievementData.version = GameVersion();
    claimableAchievements = 0;
    WriteData();
}

void AchievementManager::CheckForUpdate() {
    PlayerAchievementData& record = playerAchievementData;
    // A record just started afresh already carries this version and stops here.
    if (record.version == GameVersion()) return;
    record.version = GameVersion();
    DropWhatTheTableLacks();
    AddWhatTheRecordLacks();
    // Dropped ids may leave fewer claimable than were seen. A seen count of 3 kept with 2 left
    // would hide the next one reached, since 3 is not less than 3.
    claimableAchievements = std::min(claimableAchievements, ClaimableCount());
    WriteData();
}

void AchievementManager::AddProgressOf(AchievementsEnum item, int value) {
    for (const short id : GetAchievementIndex(item)) {
        PlayerAchievement* player = playerAchievementData.playerAchievements.Find(id);
        if (!player) continue;
        // A value of 0 or less resets the progress: 7 and a value of 3 give 10, while 7 and a
        // value of 0 give 0.
        player->progress = value <= 0 ? 0 : Added(player->progress, value);
        if (HasAchieved(id)) AddToClaimableList(id);
    }
    WriteData();
}

// Answers with a copy and keeps the same ids in `indexes`. A kind the table does not map gives an
// empty list, so no progress changes.
std::vector<short> AchievementManager::GetAchievementIndex(AchievementsEnum item) {
    const std::vector<short>* ids = achievementData->achievementsMapping.Find(item);
    indexes = ids ? *ids : std::vector<short>();
    return indexes;
}

bool AchievementManager::HasAchieved(short elementId) const {
    const AchievementElement* element = achievementData->achievementElements.Find(elementId);
    const PlayerAchievement* player = playerAchievementData.playerAchievements.Find(elementId);
    // `claimedRewards` is the index of the next tier, so with targets 10 and 50 a count of 1 is
    // measured against 50. A count of 2 means all are claimed and must stop here, before `at`
    // throws.
    if (!element || !player || player->claimedRewards < 0 || player->claimedRewards >= element->TierCount()) {
        return false;
    }
    return player->progress >= element->target.at(player->claimedRewards);
}

// Adds an id once, at the end, so the last in the list is the latest reached. The seen count is
// left alone, which is what makes the addition count as new.
void AchievementManager::AddToClaimableList(short elementId) {
    if (!IsClaimable(elementId)) playerAchievementData.claimableItems.push_back(elementId);
}

bool AchievementManager::IsClaimable(short elementId) const {
    return std::ranges::count(playerAchievementData.claimableItems, elementId) > 0;
}

void AchievementManager::ClaimAchievement(short elementId) {
    // Only what is reached is paid, so neither a second tap nor a stored list that says otherwise pays twice.
    if (!HasAchieved(elementId)) {
        TakeOffClaimableList(elementId);
        return WriteData();
    }

    // `HasAchieved` has established that the element and the record exist and that the tier index
    // is in range, so the lookups below need no checks.
    const AchievementElement& element = achievementData->achievementElements.At(elementId);
    PlayerAchievement& player = *playerAchievementData.playerAchievements.Find(elementId);
    // Read before the count goes up, as afterwards the index would point to the next tier's
    // reward.
    const int reward = element.reward.at(player.claimedRewards);
    if (element.rewardType == RewardType::COINS) {
        EventManager::RaiseOnRewardCoins(reward);
    } else {
        EventManager::RaiseOnRewardGems(reward);
    }
    player.claimedRewards = static_cast<short>(std::clamp(player.claimedRewards + 1, 0, element.TierCount()));
    // Claiming does not use up progress. With targets 10, 50 and 100 and progress 60, the first
    // claim leaves the id listed because 50 is reached too; the second takes it off.
    if (!HasAchieved(elementId)) TakeOffClaimableList(elementId);
    WriteData();
}

void AchievementManager::TakeOffClaimableList(short elementId) {
    // Without this an id that is not listed would still lower the seen count.
    if (!IsClaimable(elementId)) return;
    std::erase(playerAchievementData.claimableItems, elementId);
    claimableAchievements = std::max(claimableAchievements - 1, 0);
}

// Stores the whole record as one text, so every change rewrites all of it.
void AchievementManager::WriteData() {
    DataManager::SetStringPrefData(Constants::ACHIEVEMENT_DATA, ToJson(playerAchievementData));
}

// With `isNew`, true only if more are claimable than were last seen; otherwise one claimable
// achievement is enough.
bool AchievementManager::HasAnyClaimableAchievements(bool isNew) const {
    return isNew ? claimableAchievements < ClaimableCount() : ClaimableCount() > 0;
}

void AchievementManager::ResetNewClaimableAchievementsToSeen() { claimableAchievements = ClaimableCount(); }

std::optional<std::string> AchievementManager::GetNameToBeShownOnAchievementBanner() const {
    const std::vector<short>& claimable = playerAchievementData.claimableItems;
    if (claimable.empty()) return std::nullopt;
    // Names the achievement reached last. There is no name if nothing is claimable or the table
    // lacks that id.
    const AchievementElement* element = achievementData->achievementElements.Find(claimable.back());
    return element ? std::optional(element->name) : std::nullopt;
}
