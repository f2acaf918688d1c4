/*
 * Pins down the order in which the engine creates, enables, starts, updates and destroys objects,
 * by comparing the lines that probes note. Scenes are built from one-probe objects, and reactions
 * make a probe act in the middle of a step, where order matters most. Reactions to creation have
 * to be set before StartScene, which already runs the awake and enable steps, while start waits
 * for the first frame.
 */
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"

namespace {

using LifeCycle = EngineTest;

// The text in more adds keys to the object, the text in fields to its probe; both begin with a
// comma.
std::string Probed(const std::string& name, const std::string& more = "", const std::string& fields = "") {
    return "{'name': '" + name + "', 'components': [{'class': 'Probe'" + fields + "}]" + more + "}";
}

TEST_F(LifeCycle, AllAreCreatedBeforeAnyStartsInTheOrderOfTheFile) {
    StartScene(Probed("a", ", 'children': [" + Probed("b") + "]") + "," + Probed("off", ", 'active': false") + "," +
               Probed("idle", "", ", 'enabled': false"));
    Frames();
    // A disabled probe is still awakened, but not enabled or started; one on an inactive object
    // takes no step at all.
    EXPECT_EQ(Steps(true), (Lines{"a awake", "b awake", "idle awake", "a enable", "b enable", "a start", "b start",
                                  "a update", "b update", "a late", "b late"}));
    EXPECT_EQ(commits, 1);

    Named("a").SetActive(false);
    Named("off").SetActive(true);
    The<Probe>("idle").SetEnabled(true);
    EXPECT_EQ(Steps(), (Lines{"a disable", "b disable", "off awake", "off enable", "idle enable"}));
    The<Probe>("idle").SetEnabled(false);
    Named("a").SetActive(true);
    Steps();
    Frames();
    // "idle" was disabled again before a frame came, so it never starts. "a" and "b" do not start
    // twice, and they update before "off" although they were enabled after it.
    EXPECT_EQ(Steps(true), (Lines{"off start", "a update", "b update", "off update", "a late", "b late", "off late"}));
}

TEST_F(LifeCycle, AnInactiveObjectsFieldsAndOperationsWorkAsUsual) {
    StartScene(Probed("a") + ", {'name': 'off', 'active': false, 'position': [1, 0], 'components': [{'class': 'Probe', "
                             "'other': 'a'}], 'children': [{'name': 'knob', 'position': [1, 0]}]}, {'name': 'button', "
                             "'components': [{'class': 'Button', 'onClick': {'call': 'Probe.Note', 'argument': "
                             "'called', 'target': 'off'}}]}");
    Steps();
    EXPECT_EQ(The<Probe>("off").other, &Named("a"));
    Named("off").SetPosition({3, 0});
    EXPECT_EQ(Named("knob").Position(), Vec2(4, 0));
    The<Button>("button").onClick.Invoke();
    EXPECT_EQ(Steps(), Lines{"off called"});

    const Ref<SceneObject> copy = Instantiate(&Named("off"));
    EXPECT_FALSE(copy->IsActiveSelf());
    // The reference leads outside the copied object, so the copy shares it.
    EXPECT_EQ(copy->GetComponent<Probe>()->other, &Named("a"));
    EXPECT_EQ(Steps(), Lines{}) << "nothing is created before it is switched on";
    copy->SetActive(true);
    EXPECT_EQ(Steps(), (Lines{"off awake", "off enable"}));
}

TEST_F(LifeCycle, AFrameTakesItsInputBeforeItsStartSteps) {
    StartScene(Probed("late", ", 'active': false"));
    Frames();
    Probe::reactions["late start"] = [](Probe& late) { late.Note(Input::PointerWentDown() ? "saw" : "missed"); };
    Named("late").SetActive(true);
    Point(InputEvent::Kind::POINTER_DOWN, {0, 0});
    Frames();
    EXPECT_EQ(Steps(), (Lines{"late awake", "late enable", "late start", "late saw"}));
}

TEST_F(LifeCycle, AnObjectMaySwitchItselfOffWhileItIsCreated) {
    Probe::reactions["a awake"] = [](Probe& a) { a.Object().SetActive(false); };
    StartScene(Probed("a", ", 'children': [" + Probed("b") + "]"));
    Frames();
    // Switching off at this point cancels the enabling of "a" and even the awakening of its child.
    EXPECT_EQ(Steps(true), Lines{"a awake"});
}

TEST_F(LifeCycle, AnObjectMayDestroyItselfMidCall) {
    StartScene(Probed("a", ", 'children': [" + Probed("b") + "]") + "," + Probed("c"));
    const Ref<Probe> a = &The<Probe>("a"), b = &The<Probe>("b"), c = &The<Probe>("c");
    // DestroyNow runs the disable and destroy steps of the whole branch before it returns and
    // empties the handles, though the running probe can still note a line. Destroy waits, so "c"
    // still takes its update and late steps in this frame.
    Probe::reactions["a update"] = [&](Probe& self) {
        self.Object().DestroyNow();
        self.Note(a || b ? "held" : "gone");
        c->Object().Destroy();
    };
    Steps();
    Frames();
    EXPECT_EQ(Steps(true), (Lines{"a start", "b start", "c start", "a update", "a disable", "b disable", "a destroy",
                                  "b destroy", "a gone", "c update", "c late", "c disable", "c destroy"}));
    EXPECT_FALSE(c);
}

TEST_F(LifeCycle, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    StartScene(Probed("a") + "," + Probed("b"));
    // Nothing has set other, so using it throws. The error has to be fetched with Errors, or the
    // fixture's end fails the test.
    Probe::reactions["a start"] = [](Probe& a) { a.other->SetActive(true); };
    Frames();
    EXPECT_EQ(Errors(), Lines{"Scene/a: Probe: used an empty Ref<SceneObject>"});
    EXPECT_EQ(Steps().back(), "b start");
}

TEST_F(LifeCycle, ASceneSwitchDisablesAllBeforeAnyHandleEmptiesAndKeepsSurvivors) {
    Define("Scenes/1", Probed("next"));
    StartScene(Probed("a") + "," + Probed("kept", "", ", 'other': 'a'"));
    // The copy awakens under the name "a" and is renamed afterwards; its reaction is looked up by
    // the name it has when disabled.
    Instantiate(&Named("a"))->name = "loose";
    The<Probe>("loose").other = &Named("a");
    Probe::reactions["loose disable"] = [](Probe& loose) { loose.Note("sees " + loose.other->name); };
    Named("kept").KeepAcrossScenes();
    Time::SetScale(0);
    Frames();
    Steps();

    // Load merely asks for the switch, which the next frame carries out, even with time standing
    // still.
    Scenes::Load(1);
    EXPECT_TRUE(Scenes::IsSwitching());
    EXPECT_EQ(Steps(), Lines{});
    Frames();
    // "a" is already disabled when "loose" looks at it, but its handle holds until the destroy
    // steps. "kept" takes no part, yet loses its reference to "a".
    EXPECT_EQ(Steps(), (Lines{"a disable", "loose disable", "loose sees a", "a destroy", "loose destroy", "next awake",
                              "next enable", "next start"}));
    EXPECT_EQ(Scenes::Current(), 1);
    EXPECT_FALSE(The<Probe>("kept").other);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(LifeCycle, AFrameAdvancesGameTimeByAThirdOfASecondAtMost) {
    Time::SetScale(2);
    engine->Frame(0.1f);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.2f);
    engine->Frame(5);
    // The limit holds after scaling: 5 seconds at scale 2 give 1/3, not 2/3.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 3);
}

TEST_F(LifeCycle, ListenersHearInOrderAndOnlyWhileEnabled) {
    Signal<int> signal;
    const auto listen = [&](Probe& probe) { probe.Listen(signal, [&probe](int n) { probe.Note(std::to_string(n)); }); };
    Probe::reactions = {
        {"a enable", listen}, {"b enable", listen}, {"a 2", [&](Probe&) { Named("b").SetActive(false); }}};
    StartScene(Probed("a") + "," + Probed("b"));
    Steps();
    signal.Raise(1);
    signal.Raise(2);
    Named("b").SetActive(true);
    signal.Raise(3);
    // "b" misses the 2 because "a" switches it off while the signal is being raised. It listens
    // anew when enabled and hears the 3 once, so disabling must have ended the earlier
    // subscription.
    EXPECT_EQ(Steps(), (Lines{"a 1", "b 1", "a 2", "b disable", "b enable", "a 3", "b 3"}));
}

TEST_F(LifeCycle, ACopyCarriesItsTemplatesChangesAndPointsIntoItself) {
    Define("Table", Probed("table"));
    Define("Dish", Probed("dish", ", 'children': [" + Probed("lid", "", ", 'enabled': false") + "]",
                          ", 'friends': ['lid', '@Table']"));
    const Ref<Probe> dish = Resources::Shipped().Load<Probe>("Dish");
    dish->price = 7;
    Frames();
    EXPECT_EQ(Steps(true), Lines{});

    // Loading again gives the same template, so the copy has its price of 7.
    const Ref<Probe> copy = Instantiate(Resources::Shipped().Load<Probe>("Dish"));
    EXPECT_EQ(Steps(), (Lines{"dish awake", "lid awake", "dish enable"}));
    EXPECT_EQ(copy->price, 7);
    // A reference to a part of the template turns into one to the copy's own part; the one to
    // another document stays as it is.
    EXPECT_EQ(&copy->friends[0]->Object(), &copy->Object().Child(0));
    EXPECT_EQ(copy->friends[1], Resources::Shipped().Load<Probe>("Table"));
}

TEST_F(LifeCycle, APoolHandsBackWhatWasRecycledUntilItsSceneEnds) {
    Define("Dish", Probed("dish"));
    StartScene("{'name': 'plate', 'position': [3, 1], 'scale': 2}");
    const Ref<Probe> dish = Resources::Shipped().Load<Probe>("Dish");
    const Ref<Probe> first = Pool::Spawn(dish, &Named("plate"), {1, 0});
    first->price = 5;
    Pool::Recycle(first->Object());
    // Recycling twice must store the object once, or both spawns below would return it.
    Pool::Recycle(first->Object());
    EXPECT_FALSE(first->Object().IsActiveSelf());
    // The offset counts in the plate's space: 3 + 2 * 1 = 5.
    EXPECT_EQ(first->Object().Position(), Vec2(5, 1));

    EXPECT_EQ(Pool::Spawn(dish), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    // The pool does not reset fields, so a user of a recycled object finds the old values.
    EXPECT_EQ(first->price, 5);
    EXPECT_NE(Pool::Spawn(dish), first);

    Pool::Recycle(first->Object());
    StartScene("");
    EXPECT_EQ(Pool::Spawn(dish)->price, 0);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPlacementAndStaysFiniteUnderAScaleOfZero) {
    StartScene("{'name': 'a', 'position': [1, 2]}, {'name': 'turned', 'position': [1, 0], 'rotation': 90, 'scale': 2}, "
               "{'name': 'flat', 'scale': [0, 1]}");
    SceneObject& a = Named("a");
    a.SetParent(&Named("turned"));
    // From "turned", "a" lies 2 up; turned back by 90 degrees and halved by the scale, that is (1,
    // 0).
    EXPECT_LT(Distance(a.LocalPosition(), {1, 0}), 1e-5f);
    EXPECT_EQ(a.LocalScale(), Vec2(0.5f));
    EXPECT_EQ(a.WorldRotation(), 0);

    a.SetParent(&Named("flat"));
    a.SetPosition({4, 4});
    // A scale of 0 cannot be divided out, so the local scale stays as it was. The check on the
    // length fails for NaN as well as for infinity.
    EXPECT_EQ(a.LocalScale(), Vec2(0.5f));
    EXPECT_LT(Length(a.Position()), 10);
}

}  // namespace
