// How fast a whole shift plays when nothing is drawn, from its loading screen to its success panel.

#include <benchmark/benchmark.h>

#include <vector>

#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"
#include "levels/data/LevelConfig.h"
#include "play/shift/GamePlayManager.h"

namespace {

void MakeTwoBusyMinutes(LevelConfig& shift) {
    shift.levelTarget = LevelTarget::DISHES;
    shift.targetValue = 60;
    shift.multiplier = 1;
    shift.mainConstraint = MainConstraint::TIME;
    shift.constraintValue = 120;
    shift.specialConstraint = SpecialConstraint::NO_CONSTRAINT;
    shift.orders = {Order{{{1, 0}, {1, 0}, {0, 0}}}};
    shift.nextCustomerTime = 3;
}

/// Tapping every station in turn is enough to serve plain puris and colas.
void CookUntilOver(Driver& game) {
    std::vector<Vec2> stations;
    for (const char* name : {"Puri Slot", "Fryer 0", "Plate 0", "Puri Slot", "Fryer 1", "Plate 1", "Puri Slot",
                             "Fryer 2", "Plate 2", "Cola Row"}) {
        stations.push_back(game.PointOf(game.Find(name)));
    }
    for (size_t turn = 0; !GamePlayManager::instance->IsOver(); ++turn) {
        game.Tap(stations[turn % stations.size()]);
        game.Wait(0.1f);
    }
}

/// The budget is 200 times real time.
void WholeShiftUndrawn(benchmark::State& state) {
    Driver game;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PreparedPlayer{.level = 8, .knowsEverything = true, .upgradeLevel = 2}.Launch(game);
        state.ResumeTiming();
        const double start = Time::RealNow();
        PreparedPlayer::StartShift(game, 8, MakeTwoBusyMinutes);
        CookUntilOver(game);
        game.WaitFor("Great");
        seconds += Time::RealNow() - start;
    }
    state.counters["times_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    if (!game.log.Failures().empty()) state.SkipWithError("the game logged an error");
}

}  // namespace

BENCHMARK(WholeShiftUndrawn)->Unit(benchmark::kMillisecond)->Iterations(5);
