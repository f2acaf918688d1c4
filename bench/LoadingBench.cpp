// How long the player waits, and what memory it takes: the launch, each scene, and many scenes in a row. These draw
// with OpenGL, so that decoding and uploading the pictures count.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "Stopwatch.h"
#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"
#include "driver/players/TestPlayer.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "levels/LevelManager.h"
#include "levels/data/LevelConfig.h"
#include "platform/audio/MixerSpeaker.h"
#include "platform/files/FolderSource.h"
#include "platform/files/Installation.h"

namespace {

constexpr int LAST_LEVEL = 90;
constexpr double MEGABYTE = 1 << 20;

/// Brings the player to a scene; a kitchen or a shop is that of the level, counted through all regions, in the region
/// where the player stands.
using Way = void (*)(int level);

int InRegion(int level) { return level - LevelManager::instance->GetLevelNumberToAdd(); }
void ToMap(int) { SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE); }
void ToRegions(int) { SceneHandler::instance->LoadScene(SceneHandler::REGIONS_SCENE); }
void ToKitchen(int level) { LevelManager::instance->LoadLevel(InRegion(level) - 1); }
void ToShop(int level) { LevelManager::instance->LoadUpgradeScene(InRegion(level) - 1); }

void LaunchVeteran(Driver& game, int level = LAST_LEVEL) {
    PreparedPlayer{.level = level, .knowsEverything = true, .upgradeLevel = 2}.Launch(game);
    game.WaitFor("Play");
    game.Picture();
    // A player looks at the title for long enough to let its preloading end.
    game.TextureBytes();
}

void AwaitScene(Driver& game) {
    game.WaitUntil([] { return !UIManager::instance->initialUI->IsLoading(); });
    game.Picture();
}

/// The most that the textures take while the popups of the scene show.
size_t TextureBytesWithPopups(Driver& game, Way way) {
    // A region whose kitchens are still to come has no level popup to show.
    const int lastLevelNo = LevelManager::instance->GetLastLevelNo();
    const bool hasShifts = LevelManager::instance->GetCurrentLevelData(lastLevelNo - 1) != nullptr;
    const std::string lastLevel = hasShifts ? "Level " + std::to_string(lastLevelNo) : "Gift Box";
    if (way == ToKitchen) {
        STEADY.Win(game);
        game.Wait(2);
        game.Picture();
    }
    size_t most = game.TextureBytes();
    if (way != ToMap) return most;
    for (const char* control :
         {lastLevel.c_str(), "Gift Box", "HUD/Settings", "Daily", "Happiness", "Lollipops", "HUD/Shop"}) {
        ToMap(0);
        AwaitScene(game);
        game.Tap(control);
        game.Wait(1);
        game.Picture();
        most = std::max(most, game.TextureBytes());
    }
    return most;
}

/// From nothing to the first picture with the Play button. The budget is 1 s, less the 0.3 s that the
/// loading bar is shown for.
void LaunchToPlay(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    for (auto _ : state) {
        const Stopwatch stopwatch;
        const FolderSource resources(InstallationFolder() / "resources");
        const MixerSpeaker speaker(resources);
        Driver game;
        game.Start();
        game.Picture();
        game.WaitFor("Play");
        game.Picture();
        state.SetIterationTime(stopwatch.Seconds());
    }
}

/// From the request to the first picture of the finished scene, the first time in a launch. The budgets are 0.3 s and
/// 128 MB. A map is that of the region of the level at which the player stands, the old city's unless one is given. A
/// kitchen or shop of a later region is reached from that region, whose packages are then on disk.
void SceneReady(benchmark::State& state, Way way, int level) {
    size_t textureBytes = 0;
    for (auto _ : state) {
        Driver game;
        LaunchVeteran(game, (way == ToMap && level > 0) || level > LAST_LEVEL ? level : LAST_LEVEL);
        const Stopwatch stopwatch;
        way(level);
        game.Frames(2);
        game.Picture();
        state.SetIterationTime(stopwatch.Seconds());

        AwaitScene(game);
        textureBytes = TextureBytesWithPopups(game, way);
        if (!game.log.Failures().empty()) state.SkipWithError("the game logged an error");
    }
    state.counters["texture_MB"] = static_cast<double>(textureBytes) / MEGABYTE;
}

/// Sixteen switches: to each kitchen and each shop, and back to the map.
void VisitEveryScene(Driver& game) {
    for (const int level : {10, 30, 60, 90}) {
        for (const Way way : {ToKitchen, ToMap, ToShop, ToMap}) {
            way(level);
            AwaitScene(game);
        }
    }
    // The driver's own records would grow.
    game.speaker = {};
}

double HeapBytes() { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); }

/// What the heap has grown by over 208 switches, once every template has been read. The budget is nothing.
void ManySceneSwitches(benchmark::State& state) {
    Driver game;
    LaunchVeteran(game);
    const spdlog::level::level_enum logLevel = spdlog::get_level();
    spdlog::set_level(spdlog::level::warn);
    for (int round = 0; round < 3; ++round) VisitEveryScene(game);
    const double before = HeapBytes();
    for (auto _ : state) VisitEveryScene(game);
    state.counters["growth_KB"] = (HeapBytes() - before) / 1024;
    state.counters["heap_MB"] = before / MEGABYTE;
    spdlog::set_level(logLevel);
    if (!game.log.Failures().empty()) state.SkipWithError("the game logged an error");
}

void ThriceByHand(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
}

}  // namespace

BENCHMARK(LaunchToPlay)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, map, ToMap, 0)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, spice_coast_map, ToMap, 190)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, regions, ToRegions, 0)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, pani_puri, ToKitchen, 10)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, vada_pav, ToKitchen, 30)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, gujarati, ToKitchen, 60)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, ice_cream, ToKitchen, 90)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, noodle_bar, ToKitchen, 250)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, pani_puri_shop, ToShop, 10)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, vada_pav_shop, ToShop, 30)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, gujarati_shop, ToShop, 60)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, ice_cream_shop, ToShop, 90)->Apply(ThriceByHand);
BENCHMARK_CAPTURE(SceneReady, noodle_bar_shop, ToShop, 250)->Apply(ThriceByHand);
BENCHMARK(ManySceneSwitches)->Unit(benchmark::kMillisecond)->Iterations(13)->UseRealTime();
