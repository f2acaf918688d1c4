#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

enum class RewardTypeForHappness { COINS, GEMS };
ENUM_NAMES(RewardTypeForHappness, COINS, GEMS)

/// Something cheering to do while a timer runs.
struct HappinessTask {
    std::string task;
    RewardTypeForHappness rewardType = RewardTypeForHappness::COINS;
    int rewardQuantity = 0;
    int taskMin = 0;
    int taskSec = 0;
    Sprite emojiSprite;

    void Describe(Fields& fields);
};

/// The list from which happiness tasks are drawn.
class DailyHappinesstaskData final : public DataAsset {
public:
    std::vector<HappinessTask> happinessTasks;

    void Describe(Fields& fields) override;
};
