// What a frame costs in the busiest kitchen: four customers with full orders, and every station at work.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"
#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "levels/data/LevelConfig.h"
#include "play/customers/CustomersManager.h"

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

void RunBusyFrames(benchmark::State& state, bool draws) {
    Driver game;
    PreparedPlayer{.level = 8, .knowsEverything = true, .upgradeLevel = 2}.Launch(game);
    size_t mostDrawCalls = 0;
    while (state.KeepRunningBatch(BUSY_FRAMES)) {
        state.PauseTiming();
        SetEverythingGoing(game);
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
void BusyKitchenFrame(benchmark::State& state) { RunBusyFrames(state, true); }
/// The budget is 200 times real time.
void BusyKitchenFrameUndrawn(benchmark::State& state) { RunBusyFrames(state, false); }

}  // namespace

BENCHMARK(BusyKitchenFrame)->Unit(benchmark::kMillisecond)->Iterations(20 * BUSY_FRAMES);
BENCHMARK(BusyKitchenFrameUndrawn)->Unit(benchmark::kMillisecond)->Iterations(20 * BUSY_FRAMES);
