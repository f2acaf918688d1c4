// What the scene layer costs, each figure beside the bare loop that it cannot beat.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Component.h"

/// Not private to this file, or the compiler would see its only subclass and make the calls direct.
struct BareStep {
    virtual ~BareStep() = default;
    virtual void Update(float seconds) = 0;
};

namespace {

// The time reported for one iteration covers this many objects, so 100 microseconds there means 10
// nanoseconds for each.
constexpr int COUNT = 10'000;
constexpr float FRAME_SECONDS = 1.f / 60;

class Mover final : public Component {
protected:
    void Update() override { Object().SetLocalPosition(Object().LocalPosition() + velocity * Time::Delta()); }

private:
    Vec2 velocity{1, 2};
};

class Waiter final : public Component {
protected:
    void Start() override { StartRoutine(CountFrames()); }

private:
    Routine CountFrames() {
        // The loop has no end, so the routine is still waiting after any number of frames and the
        // work of a frame stays the same throughout the run.
        for (;; ++frames) co_await NextFrame();
    }

    long frames = 0;
};

template <class T>
void RunFrames(benchmark::State& state, bool active) {
    Engine engine({});
    for (int i = 0; i < COUNT; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Object");
        object->AddComponent<T>();
        object->SetActive(active);
    }
    // One frame runs before the timing starts, so that what new objects cost only once stays out
    // of the figure.
    engine.Frame(FRAME_SECONDS);
    for (auto _ : state) engine.Frame(FRAME_SECONDS);
}

void MoveObjects(benchmark::State& state) { RunFrames<Mover>(state, true); }
void ResumeRoutines(benchmark::State& state) { RunFrames<Waiter>(state, true); }
void InactiveObjects(benchmark::State& state) { RunFrames<Mover>(state, false); }

struct BareMover final : BareStep {
    // Kept out of line so that each object costs a real call, even if the compiler works out the
    // type behind the pointer.
    [[gnu::noinline]] void Update(float seconds) override { position += velocity * seconds; }

    Vec2 position{0};
    Vec2 velocity{1, 2};
};

void MoveObjectsBare(benchmark::State& state) {
    std::vector<std::unique_ptr<BareStep>> movers;
    for (int i = 0; i < COUNT; ++i) movers.push_back(std::make_unique<BareMover>());
    for (auto _ : state) {
        for (const auto& mover : movers) mover->Update(FRAME_SECONDS);
    }
}

Routine CountResumes(long& resumes) {
    // The count rises after the suspension, so each increment stands for a resume that really
    // happened.
    for (;; ++resumes) co_await std::suspend_always();
}

void ResumeRoutinesBare(benchmark::State& state) {
    // Sized in full before any routine is made: each routine keeps a reference to its element,
    // which would dangle if the vector grew.
    std::vector<long> resumes(COUNT);
    std::vector<Routine::Handle> routines;
    for (long& count : resumes) routines.push_back(CountResumes(count).Release());
    for (auto _ : state) {
        for (const Routine::Handle routine : routines) routine.resume();
    }
    // The routines never finish by themselves, so their released handles have to be destroyed
    // here, while the counts they refer to still exist.
    for (const Routine::Handle routine : routines) routine.destroy();
}

}  // namespace

BENCHMARK(MoveObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveObjectsBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(ResumeRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(ResumeRoutinesBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(InactiveObjects)->Unit(benchmark::kMicrosecond);
