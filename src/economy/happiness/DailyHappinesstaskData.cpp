/*
 * Names the values that content supplies; a task's minutes and seconds may be left out and stay 0.
 */
#include "economy/happiness/DailyHappinesstaskData.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(DailyHappinesstaskData);

void HappinessTask::Describe(Fields& fields) {
    REQUIRED_FIELDS(task, rewardType, rewardQuantity, emojiSprite);
    FIELDS(taskMin, taskSec);
}

void DailyHappinesstaskData::Describe(Fields& fields) { REQUIRED_FIELDS(happinessTasks); }
