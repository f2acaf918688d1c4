/*
 * Describes the achievement table and the player's record to the field reader, and checks that the
 * table is consistent. Code that indexes the texts, targets and rewards by tier relies on that
 * check.
 */
#include "economy/achievements/AchievementData.h"

#include <algorithm>

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(AchievementData);

void AchievementElement::Describe(Fields& fields) {
    REQUIRED_FIELDS(typeOfAchievement, name, description, target, reward);
    FIELDS(rewardType);
}

void AchievementData::Describe(Fields& fields) { REQUIRED_FIELDS(achievementElements, achievementsMapping); }

void AchievementData::Validate() {
    for (const auto& [id, element] : achievementElements) {
        // The three lists run in parallel by tier: three targets with two rewards would leave the
        // last tier unpaid, so the table is refused.
        const bool isWhole = element.TierCount() > 0 && element.description.size() == element.target.size() &&
                             element.reward.size() == element.target.size();
        if (!isWhole) throw ContentError(element.name + ": needs a description, target and reward for each tier");
    }
    for (const auto& [kind, ids] : achievementsMapping) {
        for (const short id : ids) {
            const AchievementElement* element = achievementElements.Find(id);
            if (!element || element->typeOfAchievement != kind) {
                throw ContentError("achievementsMapping: " + std::to_string(id) + " is no achievement of its kind");
            }
        }
    }
}

void AchievementData::MapAchievements() {
    for (const auto& [id, element] : achievementElements) {
        // Indexing creates the list for a kind not met before. Ids already there are kept and not
        // repeated, so running this twice changes nothing.
        std::vector<short>& ids = achievementsMapping[element.typeOfAchievement];
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
}

void PlayerAchievement::Describe(Fields& fields) { FIELDS(progress, claimedRewards); }

void PlayerAchievementData::Describe(Fields& fields) { FIELDS(playerAchievements, claimableItems, version); }
