#pragma once

#include <string>
#include <vector>

#include "economy/Items.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/helpers/OrderedMap.h"

enum class DailyTaskEnum {
    LOLIPOP,
    MODAK,
    DISH,
    LIKE,
    TIPSCOINS,
    COMBOCOINS,
    COINS,
    NUMBEROFCOMBOS,
    SPENDCOINS,
    KEYS,
    BOOSTERUSED,
    SERVERDCUSTOMER,
};
ENUM_NAMES(DailyTaskEnum, LOLIPOP, MODAK, DISH, LIKE, TIPSCOINS, COMBOCOINS, COINS, NUMBEROFCOMBOS, SPENDCOINS, KEYS,
           BOOSTERUSED, SERVERDCUSTOMER)

/// One kind of task. Its three lists have an entry for each variant.
struct DailyTaskElement {
    std::string headLine;
    Sprite taskSprite;
    std::vector<std::string> task;
    std::vector<int> target;
    std::vector<int> coinsReward;

    void Describe(Fields& fields);
};

/// One possible gift for finishing all of a day's tasks.
struct DailyTaskReward {
    Items rewardItem = Items::COINS;
    Sprite rewardSprite;
    /// The amount is drawn from `minRange` up to but not including `maxRange`; when both are 0 it is `quentity`.
    int minRange = 0;
    int maxRange = 0;
    int quentity = 0;

    void Describe(Fields& fields);
};

/// The table from which daily tasks and their gifts are drawn.
class DailyTaskData final : public DataAsset {
public:
    OrderedMap<DailyTaskEnum, DailyTaskElement> dailyTaskElements;
    std::vector<DailyTaskReward> dailyTaskRewards;

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
};

/// A drawn task as it is stored: its kind and variant.
struct StoredKeyAndTaskIndex {
    DailyTaskEnum dailyTaskEnum = DailyTaskEnum::LOLIPOP;
    int index = 0;

    void Describe(Fields& fields);
};

/// A drawn task as it is shown.
struct ChoosenDailyTask {
    std::string headLine;
    Sprite taskSprite;
    std::string task;
    int target = 0;
    int coinsReward = 0;
};

struct ChoosenDailyTaskData {
    OrderedMap<DailyTaskEnum, ChoosenDailyTask> choosenDailyTask;
};

struct PlayerDailyTask {
    int progress = 0;
    bool IsRewardClaim = false;

    void Describe(Fields& fields);
};

/// The stored progress on today's tasks, in the order of their rows.
struct PlayerDailyTaskData {
    OrderedMap<DailyTaskEnum, PlayerDailyTask> playerDailyTask;
    int selectedDailyTaskReward = 0;

    void Describe(Fields& fields);
};
