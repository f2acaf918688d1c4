// What a frame costs in a kitchen: with four customers with full orders and every station at work, and all through the
// last shift of each restaurant that has been built.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "Benchmarks.h"
#include "Stopwatch.h"
#include "driver/Atlas.h"
#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"
#include "driver/players/KitchenWiring.h"
#include "driver/players/TestPlayer.h"
#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/LevelManager.h"
#include "levels/data/LevelConfig.h"
#include "play/customers/CustomersManager.h"
#include "play/shift/GamePlayManager.h"

namespace {

constexpr int SEATS = 4;
/// Two and a half seconds: every batch that `SetEverythingGoing` starts outlasts them.
constexpr int BUSY_FRAMES = 150;

void MakeEndless(LevelConfig& shift) {
    shift.mainConstraint = MainConstraint::CUSTOMERS;
    shift.specialConstraint = SpecialConstraint::NO_CONSTRAINT;
    shift.constraintValue = 20;
    shift.orders.assign(20, Order{{{1, 3}, {1, 4}, {0, 0}}});
    shift.customerWaitTime = 600;
    shift.nextCustomerTime = 1;
}

void FillFryers(Driver& game) {
    for (int fryer = 0; fryer < 4; ++fryer) game.Tap("Puri Slot");
}

/// Four topped plates, one fryer smoking and three frying, a cola on its way to a customer and the machine pouring.
void SetEverythingGoing(Driver& game) {
    PreparedPlayer::StartShift(game, 8, MakeEndless);
    game.WaitUntil([] { return CustomersManager::instance->isCustomerReached.size() == SEATS; });
    FillFryers(game);
    game.Wait(4);
    for (const char* name : {"Fryer 0", "Fryer 1", "Fryer 2", "Fryer 3", "Puri Slot"}) game.Tap(name);
    for (const char* name : {"Curd Slot", "Pomegranate Slot", "Spicy Water Slot", "Onion Slot"}) {
        game.Tap(name);
        game.Tap(name);
    }
    game.Wait(15);
    FillFryers(game);
    game.Tap("Cola Row");
}

/// The shift's own orders, over and over, with customers that keep coming.
void MakeEndlessWithItsOrders(LevelConfig& shift) {
    const std::vector<Order> orders = shift.orders;
    shift.mainConstraint = MainConstraint::CUSTOMERS;
    shift.specialConstraint = SpecialConstraint::NO_CONSTRAINT;
    shift.constraintValue = 40;
    shift.orders.clear();
    while (shift.orders.size() < 40) shift.orders.insert(shift.orders.end(), orders.begin(), orders.end());
    shift.customerWaitTime = 600;
    shift.nextCustomerTime = 1;
}

/// A kitchen after a spell of the steady player's cooking, with every seat taken and raw food put on each stove that is
/// free.
void SetKitchenGoing(Driver& game, int levelNo) {
    PreparedPlayer::StartShift(game, levelNo, MakeEndlessWithItsOrders);
    STEADY.PlayFor(game, 20);
    game.WaitUntil([] { return CustomersManager::instance->isCustomerReached.size() == SEATS; });
    PutRawFoodOnEveryStove(game);
}

void RunBusyFrames(benchmark::State& state, bool draws, int playerLevel, const std::function<void(Driver&)>& setUp) {
    Driver game;
    PreparedPlayer{.level = playerLevel, .knowsEverything = true, .upgradeLevel = 2}.Launch(game);
    size_t mostDrawCalls = 0;
    while (state.KeepRunningBatch(BUSY_FRAMES)) {
        state.PauseTiming();
        setUp(game);
        Engine& engine = game.GetEngine();
        state.ResumeTiming();
        for (int frame = 0; frame < BUSY_FRAMES; ++frame) {
            engine.Frame(Driver::FRAME_SECONDS, draws);
            mostDrawCalls = std::max(mostDrawCalls, engine.Picture().batches.size());
        }
    }
    if (draws) state.counters["draw_calls"] = static_cast<double>(mostDrawCalls);
    const double gameSeconds = static_cast<double>(state.iterations()) * Driver::FRAME_SECONDS;
    state.counters["times_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    if (!game.log.Failures().empty()) state.SkipWithError("the game logged an error");
}

/// Up to the finished draw list. The budget is 0.5 ms and 30 draw calls.
void BusyKitchenFrame(benchmark::State& state) { RunBusyFrames(state, true, 8, SetEverythingGoing); }
/// The budget is 200 times real time.
void BusyKitchenFrameUndrawn(benchmark::State& state) { RunBusyFrames(state, false, 8, SetEverythingGoing); }

/// The same budgets for the last level of any restaurant, counted through all regions.
void BusyKitchenFrameAt(benchmark::State& state, bool draws, int level) {
    RunBusyFrames(state, draws, level, [level](Driver& game) {
        SetKitchenGoing(game, level - LevelManager::instance->GetLevelNumberToAdd());
    });
}

/// Draws every frame, as the window does, and times each frame of a shift from its start to the finished draw list, in
/// the time that the game's thread ran. The frames under the loading screen are drawn and not counted.
class FrameMeter final : public Component {
public:
    std::vector<double> seconds;
    size_t mostDrawCalls = 0;

    /// From the end of a frame, which is as near to the start of the next as the driver comes.
    void StartFrame() { stopwatch = {}; }

protected:
    void Start() override { StartRoutine(Measure()); }

private:
    Routine Measure() {
        for (;;) {
            co_await EndOfFrame();
            const size_t drawCalls = Engine::Current().Draw().batches.size();
            if (!GamePlayManager::instance || UIManager::instance->initialUI->IsLoading()) continue;
            seconds.push_back(stopwatch.Seconds());
            if (!GamePlayManager::instance->IsOver()) mostDrawCalls = std::max(mostDrawCalls, drawCalls);
        }
    }

    ThreadStopwatch stopwatch;
};

/// Long enough for the panel of a won shift to open and count its coins.
constexpr float RESULT_SECONDS = 4;

/// The median frame of a restaurant's last shift, played with every upgrade, and the slowest, from the first frame
/// after the loading screen to the result's panel at rest. No frame may take over 1 ms. The draw calls are those of
/// the kitchen at its busiest.
void LastShiftFrame(benchmark::State& state, int level) {
    for (auto _ : state) {
        Driver game;
        PreparedPlayer{.level = level, .shiftsWon = 2, .knowsEverything = true, .upgradeLevel = 2}.Launch(game);
        const Ref<SceneObject> holder = SceneObject::Create("Frame Meter");
        holder->KeepAcrossScenes();
        const Ref<FrameMeter> meter = holder->AddComponent<FrameMeter>();
        game.afterFrame = [meter] { meter->StartFrame(); };
        PreparedPlayer::StartShift(game, level - LevelManager::instance->GetLevelNumberToAdd());
        STEADY.Win(game);
        game.Wait(RESULT_SECONDS);
        game.afterFrame = {};

        std::vector<double> seconds = meter->seconds;
        std::ranges::sort(seconds);
        const double median = seconds[seconds.size() / 2];
        state.SetIterationTime(median);
        state.counters["slowest_ms"] = seconds.back() * 1000;
        state.counters["slowest_per_median"] = seconds.back() / median;
        state.counters["draw_calls"] = static_cast<double>(meter->mostDrawCalls);
        if (!game.log.Failures().empty()) state.SkipWithError("the game logged an error");
    }
}

}  // namespace

BENCHMARK(BusyKitchenFrame)->Unit(benchmark::kMillisecond)->Iterations(20 * BUSY_FRAMES);
BENCHMARK(BusyKitchenFrameUndrawn)->Unit(benchmark::kMillisecond)->Iterations(20 * BUSY_FRAMES);

void RegisterKitchenBenchmarks(const Atlas& atlas) {
    for (const Atlas::Restaurant& restaurant : atlas.RestaurantsOf(static_cast<int>(atlas.regions.size()))) {
        if (!restaurant.isBuilt) continue;
        for (const bool draws : {true, false}) {
            const std::string name = (draws ? "BusyKitchenFrame/" : "BusyKitchenFrameUndrawn/") + restaurant.id;
            benchmark::RegisterBenchmark(name.c_str(), BusyKitchenFrameAt, draws, restaurant.lastLevel)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(20 * BUSY_FRAMES);
        }
        benchmark::RegisterBenchmark(("LastShiftFrame/" + restaurant.id).c_str(), LastShiftFrame, restaurant.lastLevel)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseManualTime();
    }
}
