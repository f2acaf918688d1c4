#pragma once

#include <vector>

#include "economy/Items.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

/// The prize of one day.
struct DailyRewardsList {
    Items prizeName = Items::COINS;
    Sprite prizeSprite;
    int quentity = 0;

    void Describe(Fields& fields);
};

/// The calendar's prizes, in the order of their days.
class DailyRewardData final : public DataAsset {
public:
    static constexpr int DAYS = 7;

    std::vector<DailyRewardsList> dailyRewardsLists;

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
};
