/*
 * Runs coroutines on a component of a small test scene and checks when they step, wait and end.
 * The Probe notes lines, Steps() hands them over and clears them, and a reaction stored under a
 * line runs when that line is noted. Most tests start a routine, let frames of a sixtieth of a
 * second pass, and compare the lines or the handle's state.
 */
#include "engine/EngineTest.h"

namespace {

class Routines : public EngineTest {
protected:
    Routines() {
        StartScene("{'name': 'a', 'components': [{'class': 'Probe'}]}, {'name': 'card', 'active': false, 'components': "
                   "[{'class': 'Modal'}, {'class': 'Probe'}]}");
        a = &The<Probe>("a");
        // A frame passes and its lines are dropped, so that no test sees those of the scene's
        // start.
        Frames();
        Steps();
    }

    int FramesUntilOver(const RoutineHandle& routine) {
        int frames = 0;
        // The cap lets a wait that never ends return 1000 instead of hanging the test.
        for (; routine.IsRunning() && frames < 1000; ++frames) Frames();
        return frames;
    }

    static Routine Await(Waiting waiting) { co_await waiting; }

    Routine Count(int steps) {
        for (int step = 1; step <= steps; ++step) {
            a->Note(std::to_string(step));
            // Noted after the step's own line and its reaction, so it shows whether the routine
            // got past them.
            a->Note("went on");
            co_await NextFrame();
        }
    }

    // The flag is held by reference across the waits, so the caller's variable must outlive the
    // routine.
    Routine CountThenWaitFor(RoutineHandle other, const bool& flag) {
        co_await Count(1);
        co_await other;
        a->Note("other over");
        co_await Until([&] { return flag; });
        co_await EndOfFrame();
        a->Note("end of frame");
    }

    Ref<Probe> a;
};

TEST_F(Routines, WaitOnTheirOwnClock) {
    struct Case {
        Waiting wait;
        float timeScale;
        int frames;
    };
    for (const Case& c : {Case{NextFrame(), 0, 1}, Case{Seconds(1), 1, 60}, Case{Seconds(1), 2, 30},
                          Case{Seconds(1), 0, 1000}, Case{Seconds(0), 0, 1}, Case{RealSeconds(0.5f), 0, 30}}) {
        Time::SetScale(c.timeScale);
        EXPECT_EQ(FramesUntilOver(a->StartRoutine(Await(c.wait))), c.frames);
    }
}

TEST_F(Routines, StartAtOnceAndWaitForOneAnother) {
    bool flag = false;
    // The other routine lasts 0.1 s, which is six frames: five frames show nothing, and the nine
    // after them include its end.
    a->StartRoutine(CountThenWaitFor(a->After(0.1f, nullptr), flag));
    EXPECT_EQ(Steps(), (Lines{"a 1", "a went on"}));
    Frames(5);
    EXPECT_EQ(Steps(), Lines{});
    Frames(9);
    EXPECT_EQ(Steps(), Lines{"a other over"});
    flag = true;
    Frames();
    EXPECT_EQ(Steps(true), (Lines{"a update", "a late", "a end of frame"}));
}

TEST_F(Routines, OneStartedByAFrameStepWaitsForTheNextFrame) {
    Probe::reactions["a update"] = [&](Probe&) { a->StartRoutine(Count(2)); };
    Frames();
    EXPECT_EQ(Steps(), (Lines{"a 1", "a went on"}));
}

TEST_F(Routines, EndWithTheObjectButNotWithTheComponentsFlag) {
    const RoutineHandle routine = a->StartRoutine(Count(9));
    a->SetEnabled(false);
    Frames();
    EXPECT_TRUE(routine.IsRunning());
    a->Object().SetActive(false);
    EXPECT_FALSE(a->StartRoutine(Count(9)).IsRunning());
    a->Object().SetActive(true);
    // Drops the lines noted so far, so that the next frame would show a routine that came back
    // with its object.
    Steps();
    Frames();
    EXPECT_EQ(Steps(), Lines{});

    const RoutineHandle last = a->StartRoutine(Count(9));
    a->Object().Destroy();
    // Destruction is put off: in the next frame the routine still takes its second step before the
    // object goes.
    Frames(2);
    EXPECT_FALSE(last.IsRunning());
    EXPECT_EQ(Steps(), (Lines{"a 1", "a went on", "a 2", "a went on", "a destroy"})) << "it is still disabled";
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    const std::function<void(Probe&)> ends[] = {[](Probe& p) { p.StopAllRoutines(); },
                                                [](Probe& p) { p.Object().SetActive(false); }};
    for (const auto& end : ends) {
        // However it is ended at step 2, the routine still goes on to its next wait but never
        // reaches step 3, hence two lines and not nine.
        Probe::reactions["a 2"] = end;
        a->StartRoutine(Count(9));
        Frames(5);
        const Lines steps = Steps();
        EXPECT_EQ(std::ranges::count(steps, "a went on"), 2);
    }
}

TEST_F(Routines, AnExceptionDeepInsideEndsThemAndIsLogged) {
    const bool flag = true;
    Probe::reactions["a 1"] = [](Probe&) { throw std::runtime_error("spilt"); };
    EXPECT_FALSE(a->StartRoutine(CountThenWaitFor({}, flag)).IsRunning());
    EXPECT_EQ(Errors(), Lines{"Scene/a: Probe: spilt"});
}

TEST_F(Routines, ProgressOverNoTimeStaysFiniteWhileTimeStandsStill) {
    std::vector<float> seen;
    Time::SetScale(0);
    Frames();
    // Dividing by a duration of zero could give NaN. The reports are 0 at the start, 0 in the
    // frozen frame and 1 once time moves.
    const RoutineHandle routine = a->StartRoutine(Progress(0, [&](float t) { seen.push_back(t); }));
    Frames();
    Time::SetScale(1);
    EXPECT_EQ(FramesUntilOver(routine), 2);
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 1}));
}

TEST_F(Routines, TheGameStandsStillUnderAModalWhichRunsAtFullSpeed) {
    const RoutineHandle game = a->StartRoutine(Await(RealSeconds(0.1f)));
    const double before = Time::RealNow();
    Time::SetScale(0);
    Named("card").SetActive(true);
    EXPECT_EQ(FramesUntilOver(The<Probe>("card").StartRoutine(Await(Seconds(1)))), 60);
    const Lines steps = Steps(true);
    EXPECT_EQ(std::ranges::count(steps, "a update"), 0);
    EXPECT_EQ(Time::RealNow(), before);
    // The sixty frames under the modal took nothing from the game's wait of 0.1 s, which still
    // needs its six frames.
    Named("card").SetActive(false);
    EXPECT_EQ(FramesUntilOver(game), 6);
}

}  // namespace
