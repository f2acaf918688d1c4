// What reading a stored profile costs as it grows: the text parsed, brought inside the tables and written back, as a
// start does. A profile of many upgrade entries, most of them out of range, stands for one grown by damage or by hand.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Stopwatch.h"
#include "framework/helpers/Utility.h"
#include "framework/profile/ProfileRules.h"

namespace {

constexpr int FEW_ENTRIES = 20'000;
constexpr int MANY_ENTRIES = 80'000;

/// The old city's restaurants.
const ProfileRules RULES({{20, 20, 20, 30}});

std::string ProfileWithUpgrades(int entries) {
    std::string upgrades;
    for (int entry = 0; entry < entries; ++entry) upgrades += fmt::format(R"("item-{}":{},)", entry, entry % 7);
    upgrades.pop_back();
    return fmt::format(R"({{"v":1,"consumableData":{{"pc":5,"sc":[100]}},"upgradesData":{{{}}},"levelData":[]}})",
                       upgrades);
}

double SecondsToRead(const std::string& text) {
    const Stopwatch stopwatch;
    std::optional<PlayerData> profile = Utility::DeserializeObject<PlayerData>(text);
    RULES.BringInside(profile.value());
    benchmark::DoNotOptimize(Utility::SerializeObject(*profile));
    return stopwatch.Seconds();
}

/// The time of the larger profile, and how many times that of the smaller one it is: 4 where reading is linear.
void ReadGrownProfile(benchmark::State& state) {
    const std::string few = ProfileWithUpgrades(FEW_ENTRIES);
    const std::string many = ProfileWithUpgrades(MANY_ENTRIES);
    double fewSeconds = 0;
    double manySeconds = 0;
    for (auto _ : state) {
        fewSeconds += SecondsToRead(few);
        const double seconds = SecondsToRead(many);
        manySeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio_80k_to_20k"] = manySeconds / fewSeconds;
    state.counters["megabytes"] = static_cast<double>(many.size()) / (1 << 20);
}

}  // namespace

BENCHMARK(ReadGrownProfile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
