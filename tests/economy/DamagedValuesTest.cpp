/*
 * Puts damaged values into the store, one per game, and checks that the game reads each as a value
 * inside its range, keeps the original under a second key and stores the mended value. The damage
 * goes in while a game runs and takes effect at the restart; a second restart proves what was
 * written in its place.
 */
#include <functional>
#include <limits>

#include "economy/lives/EnergyManager.h"
#include "economy/lollipops/LolipopManager.h"
#include "support/ShopGame.h"

namespace {

constexpr char PROFILE[] = "PLAYER_DATA_PREFS";
constexpr double INFINITE_SECONDS = 30 * 60;

std::string ProfileWith(const std::string& owned) {
    // For pc and sc the key then stands twice in the text; the expected 0 shows that the later one
    // counts.
    return R"({"consumableData":{"pc":5,"sc":[100],"lolipopStorage":15,)" + owned + "}}";
}

const ConsumableData& Owned() { return ShopGame::Player().playerData.consumableData.value(); }

double Lives() { return EnergyManager::EnergyAmount(); }
double Lollipops() { return LolipopManager::Instance->GetCurrentLolipopAmount(); }
double Storage() { return LolipopManager::Instance->GetCurrentStorageAmount(); }
double StorageLevel() { return LolipopManager::Instance->GetCurrentStorageIndex(); }
double InfiniteSecondsLeft() {
    const EnergyManager& lives = *EnergyManager::Instance;
    return lives.GetInfiniteEnergyTime() - lives.GetTimeFromLastClose();
}

}  // namespace

TEST(DamagedValues, AreBroughtInsideTheirRangeWhenReadAndKeptAside) {
    struct Case {
        std::string key;
        SettingValue stored;
        std::function<double()> read;
        double inside;
        double slack = 0;  ///< For the seconds that pass while the map opens.
    };
    // Lives end up between 0 and 5, and 2.5 is cut to 2; 0x1p63 is one more than the largest
    // int64. Storage has a floor of 10 and not 0, so -10 gives 10.
    const Case cases[] = {
        {"EnergyAmount", 1e308, Lives, 5},
        {"EnergyAmount", std::numeric_limits<std::int64_t>::max(), Lives, 5},
        {"EnergyAmount", 0x1p63, Lives, 5},
        {"EnergyAmount", std::int64_t{-3}, Lives, 0},
        {"EnergyAmount", 2.5, Lives, 2},
        {"CurrentLolipopAmount", std::int64_t{31}, Lollipops, 30},
        {"CurrentLolipopAmount", std::int64_t{-4}, Lollipops, 0},
        {"CurrentStorageAmount", std::int64_t{-10}, Storage, 10},
        {"CurrentStorageAmount", 1e300, Storage, 30},
        {"CurrentStorageIndex", std::int64_t{7}, StorageLevel, 3},
        {"InfiniteEnergyStartTime", "2100-01-01 00:00:00", InfiniteSecondsLeft, INFINITE_SECONDS, 5},
        {PROFILE, ProfileWith(R"("pc":-5)"), [] { return Owned().pc; }, 0},
        {PROFILE, ProfileWith(R"("sc":[-7,3])"), [] { return Owned().sc.at(0); }, 0},
        {PROFILE, ProfileWith(R"("burnProof":-1)"), [] { return Owned().burnProof; }, 0},
        {PROFILE, ProfileWith(R"("secondChance":-2)"), [] { return Owned().secondChance; }, 0},
        {PROFILE, ProfileWith(R"("lolipop":-2)"), [] { return Owned().lolipop; }, 0},
        {PROFILE, ProfileWith(R"("lolipopStorage":-10)"), [] { return Owned().lolipopStorage; }, 10},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.key + " of case " + std::to_string(&row - cases));
        ShopGame game({.level = 12, .knowsEverything = true});
        // Gives the row with a start time in 2100 a span to run: no more than the 30 minutes
        // granted may be left.
        EnergyManager::Instance->InfiniteLife(INFINITE_SECONDS / 60, 0);
        game.Stored().Set(row.key, row.stored);
        game.RestartToMap();

        EXPECT_NEAR(row.read(), row.inside, row.slack);
        EXPECT_EQ(game.Stored().Get(row.key + "_DAMAGED"), row.stored);
        game.RestartToMap();
        EXPECT_NEAR(row.read(), row.inside, row.slack) << "what was stored in its place";
    }
}
