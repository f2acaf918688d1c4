/*
 * Switches on one prepared object at a time in the "Fixtures/Animations" scene, lets simulated
 * time pass and compares what the object shows with the value due at that moment. Positions,
 * scales, colours, pictures and texts are read from the scene, while the speeds and end values
 * come from the fixture, so the numbers here must agree with it. Time checks are placed between
 * steps or given a tolerance, and resting values are mostly compared exactly.
 */
#include <set>

#include "engine/animation/ParticleEffect.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ComponentFixture.h"
#include "framework/effects/LerpMultipleImages.h"
#include "framework/effects/NewItemEffect.h"
#include "framework/effects/ObjectGenerateAndLerp.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/motion/MoveWithCurveAdvance.h"
#include "framework/pictures/IntTextLerp.h"
#include "framework/time/Countdown.h"

using testing::ElementsAre;

namespace {

// These readers share one signature so that the table below can hold them as plain function
// pointers.
float X(SceneObject& object) { return object.Position().x; }
float Width(SceneObject& object) { return object.LocalScale().x; }
float Angle(SceneObject& object) { return object.LocalRotation(); }
float Alpha(SceneObject& object) { return object.GetComponent<Graphic>()->color.a; }
float GroupAlpha(SceneObject& object) { return object.GetComponent<CanvasGroup>()->alpha; }
float Fill(SceneObject& object) { return object.GetComponent<Image>()->fillAmount; }

float Slide(SceneObject& object) { return object.GetComponent<Material>()->mainTextureOffset.y; }

std::string PictureOf(const SceneObject& object) { return object.GetComponent<Image>()->sprite->name; }

class AnimationComponentsTest : public ComponentFixture {
protected:
    void SetUp() override { game.StartFixture("Fixtures/Animations"); }
};

}  // namespace

TEST_F(AnimationComponentsTest, EachRunsOnItsClockAndComesToItsRest) {
    // One object's expected course: its value 0.5 s after its clock starts, its value at 0.5 +
    // 0.75 = 1.25 s, and whether it is still switched on by then.
    struct Case {
        std::string name;
        float (*value)(SceneObject&);
        Clock clock;
        float halfway, aQuarterAfterTheEnd;
        bool staysOn = true;
    };
    const Case cases[] = {
        {"MoveWithCurveOptimized", X, Clock::GAME, 4, 9},
        {"MoveWithCurveWorldOptimized", X, Clock::GAME, 4, 9},
        {"MoveWithCurveAdvance", X, Clock::REAL, 4, 9},
        {"MoveWithCurve", X, Clock::GAME, 4, 2},
        {"AnimateScaleWithCurve", Width, Clock::REAL, 8, 9},
        {"ItemAnimation", Width, Clock::GAME, 2, 1},
        {"RotateWithCurve", Angle, Clock::REAL, 45, 90},
        {"Rotate", Width, Clock::GAME, 0.64f, -0.57f},
        {"MoveAndLerpColorWithCurve", X, Clock::GAME, 4, 8, false},
        {"TextureOffset", Slide, Clock::GAME, 0.5f, 0.24f},
        {"ColorLerpWithCurve", Alpha, Clock::GAME, 0.5f, 0.25f, false},
        {"ColorLerpWithCurveSprite", Alpha, Clock::GAME, 0.5f, 0.25f},
        {"CanvasGroupAlphaAnimationWithCurve", GroupAlpha, Clock::GAME, 0.5f, 1, false},
        {"ColorLerpWithMainParent", Alpha, Clock::GAME, 0.5f, 0.23f},
        {"FillImageAnimation", Fill, Clock::REAL, 0.5f, 0.9f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The tolerance grows with the size of the motion: a halfway value of 4 allows about 0.33,
        // one of 0.5 only about 0.04.
        const float twoFrames = row.halfway / 12;
        // Those on real time must run while the game is paused, and the others must not.
        Time::SetScale(0);
        game.Frames();
        SceneObject& object = SwitchOn(row.name);
        if (row.clock == Clock::GAME) {
            // An object that wrongly ran during these 0.3 s would be 0.8 s into its course at the
            // halfway check and miss its value. For rows on real time the scale stays at zero
            // throughout.
            game.Wait(0.3f);
            Time::SetScale(1);
        }
        game.Wait(0.5f);
        EXPECT_NEAR(row.value(object), row.halfway, twoFrames);
        game.Wait(0.75f);
        EXPECT_NEAR(row.value(object), row.aQuarterAfterTheEnd, twoFrames);
        // A component that switches its object off at the end can still be read, so the value
        // above is checked for those rows too.
        EXPECT_EQ(object.IsActive(), row.staysOn);
    }
    EXPECT_TRUE(Named("Lamp").IsActive()) << "the first mover's event";
}

TEST_F(AnimationComponentsTest, AProfileCanFreezeAScaleAtItsLastValue) {
    SceneObject& object = SwitchOn("AnimateScaleWithCurve");
    AnimateScaleWithCurve& scale = *object.GetComponent<AnimateScaleWithCurve>();
    scale.SetProfile(0);
    EXPECT_EQ(scale.endSize, Vec2(4)) << "an empty profile";
    scale.SetProfile(1);
    // The wait is longer than the one second that the animation takes. In the table above the same
    // object is near 9 by then; here it must stand at 2 with the component still enabled, so the
    // freeze is not made by disabling it.
    game.Wait(1.5f);
    EXPECT_NEAR(Width(object), 2, 0.05f);
    EXPECT_TRUE(scale.IsEnabled());
}

TEST_F(AnimationComponentsTest, APlaceTakenForAProfileOutlastsTheNextEnabling) {
    SceneObject& object = Named("MoveWithCurveAdvance");
    // The object is moved while it is still off, and before the call, because the call takes the
    // end from the place where the object stands. Otherwise the run would finish at 9, as in the
    // table above.
    object.SetLocalPosition({6, 0});
    object.GetComponent<MoveWithCurveAdvance>()->SetThisAsEndAndDeactive();
    object.SetActive(true);
    game.Wait(1.1f);
    EXPECT_EQ(X(object), 6);
}

TEST_F(AnimationComponentsTest, MoversSetOutInTurn) {
    SwitchOn("Wave");
    game.Wait(0.75f);
    // Both values fit one pace of 8 units a second: 0.75 s of travel gives 6 and 0.25 s gives 2,
    // so the second mover has set out half a second after the first.
    EXPECT_NEAR(X(Named("Wave/First")), 6, 0.3f);
    EXPECT_NEAR(X(Named("Wave/Second")), 2, 0.3f);
}

// Home is x = 3 and the reach is 1, so x has to stay between 2 and 4 while y does not change at
// all.
TEST_F(AnimationComponentsTest, RandomMotionKeepsToItsReachAndAxisAndEndsAtHome) {
    for (const char* name : {"MoveInsideCircleWithCurve", "ObjectShake"}) {
        SCOPED_TRACE(name);
        SceneObject& object = SwitchOn(name);
        float farthest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            game.Frames();
            farthest = std::max(farthest, std::abs(X(object) - 3));
            ASSERT_EQ(object.Position().y, 0);
        }
        // The lower bound fails a motion that never leaves home, which the upper bound alone would
        // let through.
        EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.1f), testing::Le(1)));
        // Switching off in the middle of the motion must put the object back exactly, or each
        // showing would start from a place further astray.
        object.SetActive(false);
        EXPECT_EQ(X(object), 3);
    }
}

TEST_F(AnimationComponentsTest, LightsAlternateAndASequenceRestsOnItsFirstPicture) {
    const SceneObject& lights = SwitchOn("AnimateLights");
    const SceneObject& sequence = SwitchOn("ImageAnimationWithWait");
    // Gives the first light, the second light and the sequence, in the order of the rows below.
    const auto shown = [&] {
        return std::vector{PictureOf(lights.Child(0)), PictureOf(lights.Child(1)), PictureOf(sequence)};
    };
    const std::string coin = "kit/icon-coin", gem = "kit/icon-gem", key = "kit/icon-key";

    // Both step once a second. A coin is a lit bulb; the sequence rests from 3.5 s to 4.5 s.
    game.Wait(0.4f);
    // With the 0.4 s before the loop the looks fall at 1.4, 2.4, 3.4, 4.4 and 5.4 s, well away
    // from the changes, so a frame more or less does not matter.
    for (const auto& expected :
         {std::vector{gem, coin, gem}, {coin, gem, key}, {gem, coin, coin}, {coin, gem, coin}, {gem, coin, gem}}) {
        game.Wait(1);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(AnimationComponentsTest, EveryEnablingPicksAPictureAtRandom) {
    std::set<std::string> seen;
    // With even odds, thirty draws miss one of three pictures about once in 64,000 runs. The
    // object is switched off after each look because only a new enabling draws again.
    for (int showing = 0; showing < 30; ++showing) {
        seen.insert(PictureOf(SwitchOn("AssignRandomImages")));
        Named("AssignRandomImages").SetActive(false);
    }
    // The set is sorted by name, so the order in which the pictures came up plays no part.
    EXPECT_THAT(seen, ElementsAre("kit/icon-coin", "kit/icon-gem", "kit/icon-key"));
}

TEST_F(AnimationComponentsTest, SpritesGoRound) {
    SceneObject& object = SwitchOn("SpriteAnimation");
    std::vector<std::string> shown;
    game.Wait(0.1f);
    // The looks fall at 0.1, 0.36, 0.62 and 0.88 s, one in each step of a quarter second. The
    // fourth shows the first picture again, which proves the wrap.
    for (int step = 0; step < 4; ++step) {
        shown.push_back(object.GetComponent<SpriteRenderer>()->sprite->name);
        game.Wait(0.26f);
    }
    EXPECT_THAT(shown, ElementsAre("kit/icon-coin", "kit/icon-gem", "kit/icon-key", "kit/icon-coin"));
}

TEST_F(AnimationComponentsTest, ACountRunsWhilePausedAndEndsOnTheLatestNumber) {
    SceneObject& object = SwitchOn("IntTextLerp");
    const Ref<Text> text = object.GetComponent<Text>();
    IntTextLerp& counter = *object.GetComponent<IntTextLerp>();
    Time::SetScale(0);
    counter.AnimateSimpleText(text, 0, 10, "+", " coins");
    game.Wait(0.5f);
    EXPECT_EQ(text->text, "+5 coins");

    // Starts while the first count is only half way. The number is too long for a float, which
    // would round it to 123456792, so the end must show the given integer itself.
    counter.AnimateSimpleText(text, 5, 123456789, "", "", true);
    game.Wait(0.75f);
    // The first count would have ended 0.5 s after the second began, and this look comes at 0.75
    // s.
    EXPECT_FALSE(Named("Lamp").IsActive()) << "the first count was stopped";
    game.Wait(0.5f);
    EXPECT_EQ(text->text, "123456789");
    EXPECT_TRUE(Named("Lamp").IsActive());
}

TEST_F(AnimationComponentsTest, ALikeGrowsFadesAndGoes) {
    // A Ref and not a plain reference, because the object is destroyed during the test and the Ref
    // then reads as empty.
    const Ref<SceneObject> like = &SwitchOn("LikeAnimation");
    game.Wait(0.9f);
    EXPECT_NEAR(Width(*like), 1.5f, 0.05f);
    EXPECT_NEAR(Alpha(*like), 0.25f, 0.05f);
    game.Wait(0.4f);
    EXPECT_FALSE(like);
}

TEST_F(AnimationComponentsTest, ATappedObjectBouncesBack) {
    SceneObject& object = SwitchOn("ClickAnimation");
    game.Tap(object);
    game.Wait(0.5f);
    EXPECT_NEAR(Width(object), 2, 0.05f);
    game.Wait(0.6f);
    EXPECT_EQ(Width(object), 1);
}

TEST_F(AnimationComponentsTest, ABouncingButtonFiresForATapButNotADrag) {
    struct Case {
        float pixelsMoved;
        bool interactable, fires;
    };
    SceneObject& object = SwitchOn("ButtonClickAnimation");
    // The row that fires has to come last: nothing here puts the lamp out again, and the rows
    // before it expect it dark. Eleven pixels count as a drag, ten still as a tap.
    for (const Case& row : {Case{11, true, false}, {0, false, false}, {10, true, true}}) {
        object.GetComponent<Button>()->interactable = row.interactable;
        game.Drag({960, 540}, {960 + row.pixelsMoved, 540});
        game.Wait(0.5f);
        EXPECT_FALSE(Named("Lamp").IsActive()) << "it waits for the bounce";
        game.Wait(0.6f);
        EXPECT_EQ(Named("Lamp").IsActive(), row.fires) << row.pixelsMoved;
    }
}

TEST_F(AnimationComponentsTest, FiftyParticlesFlyToTheirTargetAndVanishThere) {
    ParticleEffect& effect = *SwitchOn("ParticleMoveAnimation").GetComponent<ParticleEffect>();
    game.Wait(0.3f);
    // Stops the test if there are none, since the loop below would pass over an empty list.
    ASSERT_EQ(effect.Particles().size(), 50u);
    for (const Particle& particle : effect.Particles()) EXPECT_GT(particle.position.x, 1);
    game.Wait(0.8f);
    EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(AnimationComponentsTest, ImagesComeHomeEvenFromAnInterruptedFlight) {
    SceneObject& object = SwitchOn("LerpMultipleImages");
    // The second flight begins while the first is half way out. It must again be near 2 after 0.5
    // s, so it starts from home and not from where the first was caught.
    for (int flight = 0; flight < 2; ++flight) {
        object.GetComponent<LerpMultipleImages>()->PlayAnimation();
        game.Wait(0.5f);
        EXPECT_NEAR(X(object), 2, 0.2f);
    }
    game.Wait(1);
    EXPECT_EQ(X(object), 0);
}

TEST_F(AnimationComponentsTest, AStreamGoesRoundUntilItIsStopped) {
    SceneObject& stream = SwitchOn("ObjectGenerateAndLerp");
    game.Wait(1.5f);
    // The first child is already on its second trip, so those that arrive are sent round again and
    // the number stays at three.
    ASSERT_EQ(stream.ChildCount(), 3);
    EXPECT_NEAR(X(stream.Child(0)), 2, 0.3f) << "half way through its second trip";

    stream.GetComponent<ObjectGenerateAndLerp>()->Stop();
    game.Wait(1);
    EXPECT_EQ(stream.ChildCount(), 0);
}

TEST_F(AnimationComponentsTest, ANewItemIsCircledAndThenBurstsAndPlayingAgainStartsOver) {
    NewItemEffect& effect = *SwitchOn("NewItemEffect").GetComponent<NewItemEffect>();
    // The second play cuts in 1.5 s after the first, when the trails are already emitting. Its
    // check at 0.75 s shows that the circle was put away again, and the one at 1.5 s that no blast
    // is left playing.
    for (int play = 0; play < 2; ++play) {
        effect.Play();
        game.Wait(0.75f);
        EXPECT_FALSE(effect.circleController->IsActive());
        game.Wait(0.75f);
        EXPECT_TRUE(effect.circleTrails.at(0)->IsEmitting());
        EXPECT_FALSE(effect.finalBlast->IsPlaying());
    }
    // Comes to 2.1 s after the second play began.
    game.Wait(0.6f);
    EXPECT_TRUE(effect.finalBlast->IsPlaying());
    EXPECT_FALSE(effect.circleController->IsActive());
}

TEST_F(AnimationComponentsTest, ACountdownKeepsTimeAndCanStartItsSuccessor) {
    // The counter only lends the countdown a component to run on.
    Component& owner = *SwitchOn("IntTextLerp").GetComponent<IntTextLerp>();
    Countdown countdown;
    std::vector<float> ticks;
    const auto note = [&](float left) { ticks.push_back(left); };
    countdown.Start(owner, 99, note);
    // Replaces the countdown from 99, which therefore ticks once and never reaches 98. Its end
    // action starts the same object again from inside that object's own call, which must not undo
    // the new run.
    countdown.Start(owner, 2.5f, note, [&] { countdown.Start(owner, 600, note); });
    game.Wait(3.1f);
    EXPECT_THAT(ticks, ElementsAre(99, 2.5f, 1.5f, 0.5f, 600));

    // Ticks are whole seconds apart, so 2.5 ends at 3 s and not at 2.5 s. The successor ends at
    // 603 s: it still runs at 3.1 + 599.8 = 602.9 s and is over at 603.1 s.
    game.Wait(599.8f);
    EXPECT_TRUE(countdown.IsRunning());
    game.Wait(0.2f);
    EXPECT_FALSE(countdown.IsRunning());
}
