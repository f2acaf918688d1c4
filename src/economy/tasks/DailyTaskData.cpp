/*
 * Names the fields of the daily task types and rejects a task table from which DailyTaskManager
 * could not draw.
 */
#include "economy/tasks/DailyTaskData.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(DailyTaskData);

void DailyTaskElement::Describe(Fields& fields) { REQUIRED_FIELDS(headLine, taskSprite, task, target, coinsReward); }

void DailyTaskReward::Describe(Fields& fields) {
    REQUIRED_FIELDS(rewardItem, rewardSprite);
    FIELDS(minRange, maxRange, quentity);
}

void DailyTaskData::Describe(Fields& fields) { REQUIRED_FIELDS(dailyTaskElements, dailyTaskRewards); }

void DailyTaskData::Validate() {
    // SetGiftItem picks one entry of this list, so it needs at least one.
    if (dailyTaskRewards.empty()) throw ContentError("there are no gifts");
    for (const auto& [kind, element] : dailyTaskElements) {
        const size_t variants = element.task.size();
        // One variant number indexes all three lists. With 3 texts, 2 rewards fail, while 4
        // targets pass and the fourth is never drawn.
        if (variants == 0 || element.target.size() < variants || element.coinsReward.size() < variants) {
            throw ContentError("\"" + element.headLine + "\" needs a text, a target and a reward for each variant");
        }
    }
}

void StoredKeyAndTaskIndex::Describe(Fields& fields) { FIELDS(dailyTaskEnum, index); }

void PlayerDailyTask::Describe(Fields& fields) { FIELDS(progress, IsRewardClaim); }

void PlayerDailyTaskData::Describe(Fields& fields) { FIELDS(playerDailyTask, selectedDailyTaskReward); }
