#pragma once

#include "engine/content/EnumNames.h"

/// The kinds of reward. TIMER is a number of minutes of infinite lives.
enum class Items {
    COINS,
    GEMS,
    MODAK,
    LOLIPOP,
    INSTA_COOK_BOOSTER,
    NO_FOOD_BURN_BUSTER,
    DOUBLE_COINS,
    ADDMORE_TIME,
    ADDMORE_CUSTOMER,
    TIMER,
};
ENUM_NAMES(Items, COINS, GEMS, MODAK, LOLIPOP, INSTA_COOK_BOOSTER, NO_FOOD_BURN_BUSTER, DOUBLE_COINS, ADDMORE_TIME,
           ADDMORE_CUSTOMER, TIMER)
