#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"
#include "framework/helpers/OrderedMap.h"

class Fields;

/// The kinds of goal that achievements count.
enum class AchievementsEnum {
    USE_NO_FOOR_BURN,
    USE_INSTANT_COOK,
    USE_DOUBLE_PROFIT,
    USE_MORE_CUSTOMERS,
    USE_MORE_TIME,
    USE_LOLLIPOP,
    SERVE_CUSTOMERS,
    SERVE_PIZZA,
    SERVE_LASSI,
    SERVE_BHATURE,
    GET_DAILY_REWARS,
    GET_LIKES,
    GET_3_COMBOS,
    GET_4_COMBOS,
    GET_5_COMBOS,
    GET_KEYS,
    UNLOCK_RESTAURANT,
    OPEN_STAR_CHEST,
    BURN_FOOD,
    TRASH_FOOD,
    NO_FOOD_BURN,
    NO_LOSS,
    COLLECT_COINS,
    SPEND_COINS,
    REWARED_VIDEO,
    COMPLETE_HAPPINESS_CHALLENGE,
    MAKE_IAP,
    COMPLETE_ALL_UPGRADE,
    PLAY_FOR_DAYS,
};
ENUM_NAMES(AchievementsEnum, USE_NO_FOOR_BURN, USE_INSTANT_COOK, USE_DOUBLE_PROFIT, USE_MORE_CUSTOMERS, USE_MORE_TIME,
           USE_LOLLIPOP, SERVE_CUSTOMERS, SERVE_PIZZA, SERVE_LASSI, SERVE_BHATURE, GET_DAILY_REWARS, GET_LIKES,
           GET_3_COMBOS, GET_4_COMBOS, GET_5_COMBOS, GET_KEYS, UNLOCK_RESTAURANT, OPEN_STAR_CHEST, BURN_FOOD,
           TRASH_FOOD, NO_FOOD_BURN, NO_LOSS, COLLECT_COINS, SPEND_COINS, REWARED_VIDEO, COMPLETE_HAPPINESS_CHALLENGE,
           MAKE_IAP, COMPLETE_ALL_UPGRADE, PLAY_FOR_DAYS)

enum class RewardType { GEMS, COINS };
ENUM_NAMES(RewardType, GEMS, COINS)

/// Whether progress is added or set. Nothing uses it.
enum class AchievementValueType { ADD, ASSIGN };
ENUM_NAMES(AchievementValueType, ADD, ASSIGN)

/// One achievement: a kind of goal in tiers, each with its text, its target and its reward.
struct AchievementElement {
    AchievementsEnum typeOfAchievement = AchievementsEnum::USE_NO_FOOR_BURN;
    std::string name;
    std::vector<std::string> description = std::vector<std::string>(3);
    std::vector<int> target = std::vector<int>(3);
    std::vector<int> reward = std::vector<int>(3);
    RewardType rewardType = RewardType::GEMS;

    int TierCount() const { return static_cast<int>(target.size()); }

    void Describe(Fields& fields);
};

/// The achievements by their short ids, in the order of the table, and the ids of each kind.
class AchievementData final : public DataAsset {
public:
    OrderedMap<short, AchievementElement> achievementElements;
    OrderedMap<AchievementsEnum, std::vector<short>> achievementsMapping;

    /// Builds the ids of each kind from the elements, for whoever writes the table.
    void MapAchievements();

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
};

/// The player's state of one achievement.
struct PlayerAchievement {
    int progress = 0;
    /// Tiers claimed.
    short claimedRewards = 0;

    void Describe(Fields& fields);
};

/// The player's achievements, stored as one record, and the version of the game that last brought it in line with the
/// table.
struct PlayerAchievementData {
    OrderedMap<short, PlayerAchievement> playerAchievements;
    /// In the order in which they were reached.
    std::vector<short> claimableItems;
    std::string version;

    /// Always none: achievements are found by id.
    PlayerAchievement* GetPlayer(int /*index*/) { return nullptr; }

    void Describe(Fields& fields);
};
