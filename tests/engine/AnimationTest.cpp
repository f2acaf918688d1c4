/*
 * Checks animators, particle effects and curves by running whole frames and looking at the scene
 * afterwards. The fixture builds a pot whose animator moves its lid and calls the pot's Probe, and
 * a steam effect that stands idle until played. Probes log what happens to them; Steps hands over
 * that log and empties it, so each call reports only what came since the last one. The expected
 * numbers rest on frames of a sixtieth of a second.
 */
#include <cmath>

#include "engine/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/scene/Templates.h"

namespace {

class Animation : public EngineTest {
protected:
    Animation() {
        StartScene(R"({'name': 'pot', 'components': [{'class': 'Probe'}, {'class': 'Animator', 'initial': 'Shut',
            'clips': [{'name': 'Shut', 'length': 1, 'loop': true},
                      {'name': 'Open', 'length': 1, 'speedParameter': 'Speed',
                       'tracks': [{'target': 'lid', 'property': 'Y', 'keys': [[0, 0], [1, 2]]}],
                       'events': [{'time': 0.5, 'call': {'call': 'Probe.Note', 'argument': 'half'}}, {'time': 1, 'call': {'call': 'Probe.Note', 'argument': 'open'}}]},
                      {'name': 'Rattle', 'length': 0.1, 'next': 'Shut'}],
            'transitions': [{'from': 'Shut', 'to': 'Open', 'parameter': 'Hot'}, {'from': 'Open', 'to': 'Shut', 'parameter': 'Hot', 'value': false},
                            {'to': 'Rattle', 'parameter': 'Knock'}]}],
            'children': [{'name': 'lid', 'position': [0, 1]}]},
            {'name': 'steam', 'components': [{'class': 'ParticleEffect', 'sprites': ['square'], 'emissionRate': 10, 'burst': 5, 'lifetime': 2, 'worldSpace': true}]})");
        Frames();
        // Throws away what the start of the scene logged, so tests see only their own steps.
        Steps();
    }
};

TEST_F(Animation, StatesFollowTheirParametersAndMoveFromTheRestPose) {
    Animator& pot = The<Animator>("pot");
    pot.SetBool("Hot", true);
    Frames(15);
    // 15 frames are 0.25 s, where the track from 0 to 2 gives 0.5. Tracks add to the rest pose,
    // and the lid rests at 1, hence 1.5.
    EXPECT_NEAR(Named("lid").LocalPosition().y, 1.5f, 1e-3f);
    Frames(100);
    // Open doesn't loop: past its one second it holds the last key, 1 + 2 = 3, and its events
    // aren't raised again.
    EXPECT_EQ(Named("lid").LocalPosition().y, 3);
    EXPECT_EQ(Steps(), (Lines{"pot half", "pot open"}));

    pot.SetBool("Hot", false);
    Frames();
    // Shut has no tracks, so the lid must go back to its rest pose and not keep the height Open
    // left.
    EXPECT_EQ(Named("lid").LocalPosition().y, 1);
    // The transition to Rattle names no state to come from, so it can be taken from Shut. Rattle
    // lasts 0.1 s, or 6 frames, and then goes on to Shut by itself.
    pot.SetTrigger("Knock");
    Frames();
    EXPECT_EQ(pot.CurrentClip(), "Rattle");
    Frames(10);
    EXPECT_EQ(pot.CurrentClip(), "Shut");
}

TEST_F(Animation, ComesAfterRoutinesAndBeforeLateStepsAndAllBeforeDestruction) {
    Probe& pot = The<Probe>("pot");
    // At infinite speed the whole clip passes in one frame, so both events fall into the frame
    // under test.
    The<Animator>("pot").SetFloat("Speed", INFINITY);
    The<Animator>("pot").SetBool("Hot", true);
    pot.After(0, [&] {
        pot.Note("routine");
        pot.Object().Destroy();
    });
    Frames();
    // The object asks for its destruction in the routine, yet its animation events and late step
    // still run before it is disabled. Steps(true) also lists updates and late steps, which plain
    // Steps leaves out.
    EXPECT_EQ(Steps(true),
              (Lines{"pot update", "pot routine", "pot half", "pot open", "pot late", "pot disable", "pot destroy"}));
}

TEST_F(Animation, ACopyRaisesItsOwnEventsEvenAtInfiniteSpeed) {
    const Ref<Animator> copy = Instantiate(Ref(&The<Animator>("pot")));
    copy->Object().name = "copy";
    copy->SetFloat("Speed", INFINITY);
    copy->SetBool("Hot", true);
    // Zero times infinity is NaN in floating point; with time stopped, the clip must stay at its
    // first key and the lid at 1.
    Time::SetScale(0);
    Frames(2);
    EXPECT_EQ(copy->Object().Child(0).LocalPosition().y, 1);
    Steps();
    Time::SetScale(1);
    Frames();
    EXPECT_EQ(copy->Object().Child(0).LocalPosition().y, 3);
    EXPECT_EQ(Steps(), (Lines{"copy half", "copy open"}));
}

TEST_F(Animation, ParticlesRunTheirCourseAfterAStopAndStayWhereTheyWereBorn) {
    ParticleEffect& steam = The<ParticleEffect>("steam");
    steam.Play();
    // Moved after Play but before any frame, and the burst is expected here, not where Play was
    // called.
    steam.Object().SetPosition({2, 0});
    Frames(57);
    steam.Stop();
    steam.Object().SetPosition({7, 0});
    Frames(30);
    // Five from the burst and ten emitted in 57 frames. The oldest are 87 frames old, about 1.45 s
    // of their 2 s, so none has died yet.
    ASSERT_EQ(steam.Particles().size(), 15u);
    EXPECT_EQ(steam.Particles().front().position, Vec2(2, 0));
    // That makes 125 frames since the stop, just over the lifetime of 2 s, so even the last
    // particle is gone.
    Frames(95);
    EXPECT_FALSE(steam.IsPlaying());
}

TEST_F(Animation, TheSameSeedAndTheSameInputGiveTheSameGame) {
    const auto sparks = [&](std::uint64_t seed) {
        Relaunch(seed);
        StartScene("{'name': 'sparks', 'components': [{'class': 'ParticleEffect', 'sprites': ['square'], 'burst': 20, "
                   "'area': 2, 'speed': [1, 3], 'lifetime': [1, 2], 'playOnEnable': true}]}");
        // Half a second, less than the shortest lifetime of 1 s, so all 20 are still there to
        // compare.
        Frames(30);
        std::vector<Vec2> places;
        for (const Particle& particle : The<ParticleEffect>("sparks").Particles()) places.push_back(particle.position);
        return places;
    };
    const std::vector<Vec2> first = sparks(7);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(sparks(7), first);
    EXPECT_NE(sparks(8), first);
}

TEST(Curves, AreLevelOutsideTheirKeysAndNeverOvershootThem) {
    const Curve curve({{0, 1}, {0.1f, 5}, {1, 5.1f}});
    EXPECT_EQ(curve.Evaluate(-1), 1);
    EXPECT_EQ(curve.Evaluate(NAN), 1);
    EXPECT_EQ(curve.Evaluate(INFINITY), 5.1f);
    // The steep rise before a nearly flat stretch would carry a careless smooth curve above 5.1.
    // As each sample may not exceed the next and the last is compared with the level end, none
    // can.
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.01f)) << t;
}

}  // namespace
