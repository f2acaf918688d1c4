#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

class Component;

/// What a routine is waiting for.
struct Wait {
    enum class Kind { FRAME, GAME_SECONDS, REAL_SECONDS, CONDITION, END_OF_FRAME };

    Kind kind = Kind::FRAME;
    float seconds = 0;
    bool (*isMet)(void* condition) = nullptr;
    void* condition = nullptr;
};

/// One started routine, with the routines that it awaits in turn.
struct RoutineRun {
    Component* owner = nullptr;
    std::coroutine_handle<> outermost;
    std::coroutine_handle<> innermost;
    Wait wait;
    long waitingSinceFrame = 0;
    bool isOver = false;
};

/// Timed behaviour, written as a coroutine. Hand it to `Component::StartRoutine`, or `co_await` it from another.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(other.Release()) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle Release() { return std::exchange(handle, nullptr); }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle.promise().run = caller.promise().run;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// The base of everything a routine can wait for.
class [[nodiscard]] Waiting : public std::suspend_always {
public:
    explicit Waiting(Wait::Kind kind, float seconds = 0) : wait{kind, seconds} {}

    void await_suspend(Routine::Handle waiter) const {
        RoutineRun& run = *waiter.promise().run;
        run.innermost = waiter;
        run.wait = wait;
        run.waitingSinceFrame = Time::Frame();
    }

protected:
    Wait wait;
};

inline Waiting NextFrame() { return Waiting(Wait::Kind::FRAME); }
inline Waiting EndOfFrame() { return Waiting(Wait::Kind::END_OF_FRAME); }
inline Waiting Seconds(float seconds) { return Waiting(Wait::Kind::GAME_SECONDS, seconds); }
inline Waiting RealSeconds(float seconds) { return Waiting(Wait::Kind::REAL_SECONDS, seconds); }

/// GCC 12 destroys a lambda written inside a `co_await` twice, so such a lambda may own nothing. Capture by
/// reference: the routine's locals outlive the wait.
template <class Lambda>
concept OwnsNothing = std::is_trivially_destructible_v<Lambda>;

/// Waits until a condition holds, asking at once and then every frame.
template <OwnsNothing Condition>
class [[nodiscard]] Until : public Waiting {
public:
    explicit Until(Condition condition) : Waiting(Wait::Kind::CONDITION), condition(condition) {}

    bool await_ready() { return condition(); }
    void await_suspend(Routine::Handle waiter) {
        wait.condition = &condition;
        wait.isMet = [](void* asked) -> bool { return (*static_cast<Condition*>(asked))(); };
        Waiting::await_suspend(waiter);
    }

private:
    Condition condition;
};

/// Advances from 0 to 1 over so many seconds. `step` gets the progress once a frame, first at once and last with
/// exactly 1; the routine ends on the frame after that.
template <OwnsNothing Step>
Routine Progress(float seconds, Step step, Clock clock = Clock::GAME) {
    for (float progress = 0; progress < 1;) {
        progress = Clamp01(progress + ShareOf(Time::Delta(clock), seconds));
        step(progress);
        co_await NextFrame();
    }
}

/// Names a started routine, to stop it or to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const { return run && !run->isOver; }
    void Stop() const;

    auto operator co_await() const {
        return Until([this] { return !IsRunning(); });
    }

private:
    std::shared_ptr<RoutineRun> run;
};
