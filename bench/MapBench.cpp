// What a frame costs on a region's map with all its levels open, while it is dragged from end to end: the map of each
// region that has been built, at its last level.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "Benchmarks.h"
#include "driver/Atlas.h"
#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"
#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/ParallaxScrolling.h"

namespace {

constexpr int FRAMES_EACH_WAY = 700;
constexpr float UNITS_A_FRAME = 0.2f;

/// Up to the finished draw list. The budget is 0.5 ms.
void FullMapFrame(benchmark::State& state, int level) {
    Driver game;
    PreparedPlayer{.level = level, .knowsEverything = true}.Launch(game);
    game.WaitFor("Play");
    game.Tap("Play");
    game.WaitFor("HUD/Regions");

    ParallaxScrolling& scrolling = *LevelSelectionView::Current().parallaxScrolling;
    scrolling.BringIntoView(0);
    Engine& engine = game.GetEngine();
    size_t mostDrawCalls = 0;
    int frame = 0;
    for (auto _ : state) {
        scrolling.Movement(frame++ / FRAMES_EACH_WAY % 2 == 0 ? -UNITS_A_FRAME : UNITS_A_FRAME);
        engine.Frame(Driver::FRAME_SECONDS, true);
        mostDrawCalls = std::max(mostDrawCalls, engine.Picture().batches.size());
    }
    state.counters["draw_calls"] = static_cast<double>(mostDrawCalls);
    if (!game.log.Failures().empty()) state.SkipWithError("the game logged an error");
}

}  // namespace

void RegisterMapBenchmarks(const Atlas& atlas) {
    for (const Atlas::Region& region : atlas.regions) {
        if (!region.hasMap || !region.isBuilt) continue;
        benchmark::RegisterBenchmark(("FullMapFrame/" + region.name).c_str(), FullMapFrame, region.lastLevel)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(4 * FRAMES_EACH_WAY);
    }
}
