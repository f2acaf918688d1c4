/*
 * Names the fields each prize must supply and rejects any list that is not exactly seven long, so
 * DailyRewardPanel can index it by day.
 */
#include "economy/calendar/DailyRewardData.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(DailyRewardData);

void DailyRewardsList::Describe(Fields& fields) { REQUIRED_FIELDS(prizeName, prizeSprite, quentity); }

void DailyRewardData::Describe(Fields& fields) { REQUIRED_FIELDS(dailyRewardsLists); }

void DailyRewardData::Validate() {
    if (dailyRewardsLists.size() != DAYS) throw ContentError("needs a prize for each of the seven days");
}
