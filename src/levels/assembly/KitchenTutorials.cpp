#include "levels/assembly/KitchenTutorials.h"

#include <variant>

#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

namespace {

using namespace Constants;

struct At {
    int levelIndex;
    int shiftsWon = 0;
};

/// A tutorial and its occasion: one shift, or the first shift with some target.
struct Trigger {
    int region;
    std::variant<At, LevelTarget> occasion;
    KitchenTutorial tutorial;
    /// Shown even to a player who has finished it before.
    bool isReminder = false;
};

constexpr bool REMINDER = true;

/// The first that matches wins.
constexpr Trigger TRIGGERS[] = {
    {0, At{0}, {PLAIN_PURI_TOTORIAL}},
    {0, At{1}, {FRY_TWO_PURI_TUTORIAL}},
    {0, At{2}, {SPICY_WATER_PURI_TUTORIAL}},
    {0, At{67}, {CANDY_TUTORIAL}},
    {0, At{4}, {ONION_RECIPE_TUTORIAL}},
    {0, At{5, 1}, {DAHI_PURI_TUTORIAL}},
    {0, LevelTarget::DISHES, {DISH_TUTORIAL}},
    {0, At{6, 1}, {DADAM_RECIPE_TUTORIAL}},
    {0, LevelTarget::LIKES, {LIKE_TUTORIAL}},
    {0, At{5}, {COMBO_TUTORIAL}},
    {0, At{12}, {PAVBHAJI_TUTORIAL}},
    {0, At{11}, {LOLIPOP_TUTORIAL, "LevelTwelveLolipop"}},
    {0, At{21}, {LOLIPOP_TUTORIAL, "LevelTwentyTwoLolipop"}, REMINDER},
    {0, At{27}, {LOLIPOP_TUTORIAL, "LevelTwentyEightLolipop"}, REMINDER},
    {0, At{31}, {LOLIPOP_TUTORIAL, "LevelThirtyTwoLolipop"}, REMINDER},
    {0, At{19}, {MODAK_TUTORIAL}},
    {0, At{58}, {MODAK_TUTORIAL, "LevelFiftyEightModak"}, REMINDER},
    {0, At{10}, {VADAPAV_TUTORIAL}},
    {0, At{30}, {THEPLA_KHAMAN_TUTORIAL}},
    {0, At{60}, {MILK_SHAKE_TUTORIAL}},
    {1, At{0}, {BIRIYANI_TUTORIAL}},
    {1, At{30}, {IDLI_TUTORIAL}},
    {1, At{36}, {MASALA_ALOO_TUTORIAL}},
    {1, At{70}, {FISH_TUTORIAL}},
    {2, At{0}, {BURGER_TUTORIAL}},
};

bool IsOccasionOf(const Trigger& trigger, const StartingShift& shift) {
    if (trigger.region != shift.region) return false;
    if (const At* at = std::get_if<At>(&trigger.occasion)) {
        return at->levelIndex == shift.levelIndex && at->shiftsWon == shift.shiftsWon;
    }
    return std::get<LevelTarget>(trigger.occasion) == shift.target;
}

bool WasSeen(const Trigger& trigger) {
    const KitchenTutorial& tutorial = trigger.tutorial;
    if (tutorial.replayKey && DataManager::HasKey(tutorial.replayKey)) return true;
    return !trigger.isReminder && DataManager::HasKey(tutorial.name);
}

}  // namespace

std::optional<KitchenTutorial> DueKitchenTutorial(const StartingShift& shift) {
    for (const Trigger& trigger : TRIGGERS) {
        if (IsOccasionOf(trigger, shift) && !WasSeen(trigger)) return trigger.tutorial;
    }
    return std::nullopt;
}
