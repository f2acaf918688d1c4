#pragma once

#include "framework/settings/Constants.h"

/// The stored key that marks a tutorial as done, and the overall level and the shift at which a player earns it.
struct DoneFlag {
    const char* key;
    int level;
    int shift = 1;
};

namespace DoneFlags {

using namespace Constants;

// clang-format off
inline constexpr DoneFlag ALL[] = {
    {TUTORIAL_ZERO, 1}, {PLAIN_PURI_TOTORIAL, 1}, {FRY_TWO_PURI_TUTORIAL, 2},
    {UPGRADE_PLAIN_PURI_TUTORIAL, 3}, {SPICY_WATER_PURI_TUTORIAL, 3}, {DISH_TUTORIAL, 4},
    {UPGRADE_PURI_PLATE_TUTORIAL, 5}, {ONION_RECIPE_TUTORIAL, 5},
    {COMBO_TUTORIAL, 6}, {DAHI_PURI_TUTORIAL, 6, 2}, {AD_TUTORIAL, 6, 2},
    {KEY_TUTORIAL, 7}, {UPGRADE_FRYER_TUTORIAL, 7}, {DADAM_RECIPE_TUTORIAL, 7, 2},
    {UPGRADE_COLA_GLASS_TUTORIAL, 8}, {LIKE_TUTORIAL, 9}, {TUTORIAL_EIGHT, 10, 3},
    {VADAPAV_TUTORIAL, 11}, {UI_LOLIPOP_TUTORIAL, 12}, {LOLIPOP_TUTORIAL, 12}, {"LevelTwelveLolipop", 12},
    {PAVBHAJI_TUTORIAL, 13}, {INSTANT_COOK_BOOSTER, 15}, {BURN_PROOF_BOOSTER, 16}, {DOUBLE_COIN_BOOSTER, 17},
    {MODAK_TUTORIAL, 20}, {HAPPINESS_TUTORIAL, 22}, {"LevelTwentyTwoLolipop", 22}, {"LevelTwentyEightLolipop", 28},
    {THEPLA_KHAMAN_TUTORIAL, 31}, {"LevelThirtyTwoLolipop", 32}, {"LevelFiftyEightModak", 59},
    {MILK_SHAKE_TUTORIAL, 61}, {CANDY_TUTORIAL, 68},
    {BIRIYANI_TUTORIAL, 91}, {IDLI_TUTORIAL, 121}, {MASALA_ALOO_TUTORIAL, 127}, {FISH_TUTORIAL, 161},
    {BURGER_TUTORIAL, 191},
};
// clang-format on

}  // namespace DoneFlags
