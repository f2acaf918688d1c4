// How long the player waits, and what memory it takes: the launch, each scene, and many scenes in a row. These draw
// with OpenGL, so that decoding and uploading the pictures count.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <spdlog/spdlog.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "Benchmarks.h"
#include "Stopwatch.h"
#include "driver/Atlas.h"
#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"
#include "driver/players/TestPlayer.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "framework/settings/Constants.h"
#include "levels/LevelManager.h"
#include "levels/data/LevelConfig.h"
#include "levels/map/MapProgress.h"
#include "platform/audio/MixerSpeaker.h"
#include "platform/files/FolderSource.h"
#include "platform/files/Installation.h"
#include "services/packages/AssetsManager.h"

namespace {

constexpr double MEGABYTE = 1 << 20;
constexpr int SWITCHES = 200;

/// Brings the player to a scene; a kitchen or a shop is that of the level, counted through all regions, of the region
/// at which the player stands.
using Way = void (*)(int level);

int LevelIndexInRegion(int level) { return level - 1 - LevelManager::instance->GetLevelNumberToAdd(); }

void ToMap(int) { SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE); }
void ToRegions(int) { SceneHandler::instance->LoadScene(SceneHandler::REGIONS_SCENE); }
void ToKitchen(int level) { LevelManager::instance->LoadLevel(LevelIndexInRegion(level)); }
void ToShop(int level) { LevelManager::instance->LoadUpgradeScene(LevelIndexInRegion(level)); }

/// What the process has in memory now, once the heap has handed back what it does not use, and at most.
std::pair<double, double> ResidentBytes() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    double now = 0;
    double most = 0;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        double kilobytes = 0;
        fields >> name >> kilobytes;
        if (name == "VmRSS:") now = kilobytes * 1024;
        if (name == "VmHWM:") most = kilobytes * 1024;
    }
    return {now, most};
}

const std::map<std::string, Way> WAYS{{"map", ToMap}, {"regions", ToRegions}, {"kitchen", ToKitchen}, {"shop", ToShop}};

void LaunchVeteran(Driver& game, int level) {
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

/// From nothing to the first picture with the Play button. The budget is 0.3 s. The clock is virtual, so the 0.3 s
/// for which the loading bar stays on the screen is not counted, only the work of its frames.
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

/// The same for a veteran of the region, whose downloaded restaurants have their packages on the disk, loaded before
/// the Play button shows. `isFirstLook`: the files have not been found sound before, so each of their pictures is
/// decoded, as at the first launch after they were damaged or brought by another version of the game.
void LaunchWithPackages(benchmark::State& state, const Atlas::Region& region, bool isFirstLook) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::vector<std::string> packages;
    for (const Atlas::Restaurant& restaurant : region.restaurants) {
        if (restaurant.isDownloaded) packages.push_back(restaurant.id);
    }
    const auto areLoaded = [&] {
        return std::ranges::all_of(packages, [](const std::string& id) {
            return AssetsManager::instance && AssetsManager::instance->IsAssetLoaded(id);
        });
    };
    Driver game;
    LaunchVeteran(game, region.lastLevel);
    game.WaitUntil(areLoaded);
    game.Quit();
    for (auto _ : state) {
        if (isFirstLook) {
            for (const std::string& id : packages) game.Stored().Delete(Constants::SOUND_PACKAGE + id);
        }
        const Stopwatch stopwatch;
        game.Start();
        game.Picture();
        game.WaitFor("Play");
        game.Picture();
        state.SetIterationTime(stopwatch.Seconds());
        if (!areLoaded()) state.SkipWithError("a package has not loaded");
        game.Quit();
    }
}

/// What a program of its own has in memory in the scene, now and at most, as "MB MB"; it has not run any other.
std::string ResidentInFreshProcess(const std::string& way, int level) {
    const std::string command = fmt::format("'{}' --resident-memory {} {}",
                                            std::filesystem::read_symlink("/proc/self/exe").string(), way, level);
    const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
    std::string output(64, '\0');
    output.resize(child ? std::fread(output.data(), 1, output.size(), child.get()) : 0);
    return output;
}

/// From the request to the first picture of the finished scene, the first time in a launch. The budgets are 0.3 s,
/// 128 MB of textures and 300 MB in memory, measured in a program that has seen only this scene. The player stands at
/// the level, and a map is that of its region.
void SceneReady(benchmark::State& state, const std::string& wayName, int level) {
    const Way way = WAYS.at(wayName);
    size_t textureBytes = 0;
    for (auto _ : state) {
        Driver game;
        LaunchVeteran(game, level);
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
    std::istringstream resident(ResidentInFreshProcess(wayName, level));
    double now = 0;
    double most = 0;
    if (!(resident >> now >> most)) return state.SkipWithError("the program that measures memory failed");
    state.counters["resident_MB"] = now;
    state.counters["most_resident_MB"] = most;
}

/// The regions whose maps and kitchens the switches visit, with the restaurants of each that have been built.
std::vector<Atlas::Region> Tour(const Atlas& atlas) {
    std::vector<Atlas::Region> regions;
    for (Atlas::Region region : atlas.regions) {
        if (!region.hasMap || !region.isBuilt) break;
        std::erase_if(region.restaurants, [](const Atlas::Restaurant& restaurant) { return !restaurant.isBuilt; });
        regions.push_back(region);
    }
    return regions;
}

int SwitchesOfTour(const std::vector<Atlas::Region>& tour) {
    int switches = 0;
    for (const Atlas::Region& region : tour) switches += 1 + 4 * static_cast<int>(region.restaurants.size());
    return switches;
}

/// To each region's map, and from there to each kitchen and each shop, and back to the map.
void VisitEveryScene(Driver& game, const std::vector<Atlas::Region>& tour) {
    for (int region = 0; region < std::ssize(tour); ++region) {
        MapProgress::SwitchToRegion(region);
        AwaitScene(game);
        for (const Atlas::Restaurant& restaurant : tour[region].restaurants) {
            for (const Way way : {ToKitchen, ToMap, ToShop, ToMap}) {
                way(restaurant.lastLevel);
                AwaitScene(game);
            }
        }
    }
    // The driver's own records would grow.
    game.speaker = {};
}

double HeapBytes() { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); }

/// What the heap has grown by over at least 200 switches, once every template has been read. The budget is nothing.
void ManySceneSwitches(benchmark::State& state, const std::vector<Atlas::Region>& tour) {
    Driver game;
    LaunchVeteran(game, tour.back().lastLevel);
    const spdlog::level::level_enum logLevel = spdlog::get_level();
    spdlog::set_level(spdlog::level::warn);
    for (int round = 0; round < 3; ++round) VisitEveryScene(game, tour);
    const double before = HeapBytes();
    for (auto _ : state) VisitEveryScene(game, tour);
    state.counters["growth_KB"] = (HeapBytes() - before) / 1024;
    state.counters["heap_MB"] = before / MEGABYTE;
    state.counters["switches"] = static_cast<double>(state.iterations() * SwitchesOfTour(tour));
    state.counters["resident_MB"] = ResidentBytes().first / MEGABYTE;
    spdlog::set_level(logLevel);
    if (!game.log.Failures().empty()) state.SkipWithError("the game logged an error");
}

double FolderBytes(const std::filesystem::path& folder) {
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
    }
    return bytes;
}

/// What an installation takes on the disk: the program, its resources and the packages that the bucket serves. The
/// budget is 80 MB.
void InstalledSize(benchmark::State& state) {
    const std::filesystem::path folder = InstallationFolder();
    double bytes = 0;
    for (auto _ : state) {
        bytes = FolderBytes(folder / "resources") + FolderBytes(folder / "packages") +
                static_cast<double>(std::filesystem::file_size(folder / "pantry-bloom"));
    }
    state.counters["installed_MB"] = bytes / MEGABYTE;
    state.counters["packages_MB"] = FolderBytes(folder / "packages") / MEGABYTE;
}

void ThriceByHand(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
}

void SceneReadyAt(const std::string& way, const std::string& place, int level) {
    benchmark::RegisterBenchmark(("SceneReady/" + way + "/" + place).c_str(), SceneReady, way, level)
        ->Apply(ThriceByHand);
}

}  // namespace

BENCHMARK(LaunchToPlay)->Apply(ThriceByHand);
BENCHMARK(InstalledSize)->Iterations(1);

int MeasureResidentMemory(const std::string& way, int level) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    spdlog::set_level(spdlog::level::off);
    Driver game;
    LaunchVeteran(game, level);
    WAYS.at(way)(level);
    AwaitScene(game);
    TextureBytesWithPopups(game, WAYS.at(way));
    const auto [now, most] = ResidentBytes();
    fmt::print("{:.1f} {:.1f}\n", now / MEGABYTE, most / MEGABYTE);
    return game.log.Failures().empty() ? 0 : 1;
}

void RegisterLoadingBenchmarks(const Atlas& atlas) {
    const std::vector<Atlas::Region> tour = Tour(atlas);
    for (const Atlas::Region& region : tour) SceneReadyAt("map", region.name, region.lastLevel);
    SceneReadyAt("regions", "all", tour.back().lastLevel);
    // Every kitchen that is built, also in a region whose other kitchens are still to come.
    for (const Atlas::Restaurant& restaurant : atlas.RestaurantsOf(static_cast<int>(atlas.regions.size()))) {
        if (!restaurant.isBuilt) continue;
        SceneReadyAt("kitchen", restaurant.id, restaurant.lastLevel);
        SceneReadyAt("shop", restaurant.id, restaurant.lastLevel);
    }
    // The region with the most downloaded restaurants.
    const auto downloads = [](const Atlas::Region& region) {
        return std::ranges::count_if(region.restaurants, &Atlas::Restaurant::isDownloaded);
    };
    const Atlas::Region& downloaded = *std::ranges::max_element(tour, {}, downloads);
    for (const bool isFirstLook : {false, true}) {
        benchmark::RegisterBenchmark(isFirstLook ? "LaunchWithPackages/firstLook" : "LaunchWithPackages/known",
                                     LaunchWithPackages, downloaded, isFirstLook)
            ->Apply(ThriceByHand);
    }
    const int switches = SwitchesOfTour(tour);
    benchmark::RegisterBenchmark("ManySceneSwitches", ManySceneSwitches, tour)
        ->Unit(benchmark::kMillisecond)
        ->Iterations((SWITCHES + switches - 1) / switches)
        ->UseRealTime();
}
