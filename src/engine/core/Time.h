#pragma once

enum class Clock {
    GAME,  ///< Real time multiplied by the time scale.
    REAL,
};

/// The running game's clocks, in seconds.
class Time {
public:
    static constexpr float LONGEST_FRAME = 1.f / 3;

    /// The length of this frame.
    static float Delta() { return state.delta; }
    static float RealDelta() { return state.realDelta; }
    static float Delta(Clock clock) { return clock == Clock::GAME ? Delta() : RealDelta(); }
    /// Since the game started.
    static double Now() { return state.now; }
    static double RealNow() { return state.realNow; }
    static double Now(Clock clock) { return clock == Clock::GAME ? Now() : RealNow(); }
    static long Frame() { return state.frame; }

    static float Scale() { return state.scale; }
    /// Takes effect with the next frame, and survives scene switches.
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    struct State {
        float scale = 1;
        float delta = 0;
        float realDelta = 0;
        double now = 0;
        double realNow = 0;
        long frame = 0;
    };

    static void Advance(float realSeconds, bool gameStandsStill);

    static State state;
};
