/*
 * Tries out small scene components in a fixture scene, each switched on by name when its test
 * needs it. Several of them act on a shared object, the lamp, whose active state shows whether
 * they fired. The tests then advance frames or time and read the lamp, sizes or camera.
 */
#include "engine/draw/Camera.h"
#include "framework/ComponentFixture.h"
#include "framework/wiring/ScreenFit.h"

namespace {

class WiringTest : public ComponentFixture {
protected:
    void SetUp() override { game.StartFixture("Fixtures/Wiring"); }

    /// Whether the lamp has been lit since it was last asked.
    bool WasLit() {
        const bool isLit = Named("Lamp").IsActive();
        // Putting the lamp out makes the next answer cover only what happens after this one.
        Named("Lamp").SetActive(false);
        return isLit;
    }
};

TEST_F(WiringTest, TheCameraFitsTheShapeOfTheScreen) {
    struct Case {
        Vec2 window;
        float atCreation, whenAsked;
    };
    // At 4:3 both sizes are (16/9) / (4/3) = 1.333 times those at 16:9: 5.4 becomes 7.2 and 5
    // becomes 6.667. The visible width thus stays the same.
    for (const Case& row : {Case{{1024, 768}, 7.2f, 6.667f}, {{1920, 1080}, 5.4f, 5}, {{2340, 1080}, 5.4f, 5.3f}}) {
        SCOPED_TRACE(row.window.x);
        game.options.window = row.window;
        game.Restart();
        const Camera& camera = *SwitchOn("Camera").GetComponent<Camera>();
        EXPECT_NEAR(camera.orthographicSize, row.atCreation, 0.001f);
        CameraSetting::instance->HandleCameraResolution();
        EXPECT_NEAR(camera.orthographicSize, row.whenAsked, 0.001f);
    }
}

TEST_F(WiringTest, ElementsTakeTheirShareOfTheirParent) {
    SceneObject& frame = SwitchOn("Frame");
    SwitchOn("Row");
    game.Frames(2);
    frame.SetSize({2000, 500});
    game.Frames();
    // The width is a fifth of the 2000 just given to the frame, so the share follows a later
    // change of the parent.
    EXPECT_NEAR(Named("Anchored").Size().x, 400, 0.01f);
    EXPECT_NEAR(Named("Anchored").LocalPosition().x, 200, 0.01f);
    EXPECT_EQ(Named("Left").Size(), Vec2(300, 100));
}

TEST_F(WiringTest, ATimedObjectGoesAfterEveryShowingAndSaysSo) {
    // The lamp goes out between 0.9 s and 1.1 s after the showing starts. The second round shows
    // that the time is counted afresh.
    for (int showing = 0; showing < 2; ++showing) {
        SwitchOn("Timed");
        game.Wait(0.9f);
        EXPECT_TRUE(Named("Lamp").IsActive());
        game.Wait(0.2f);
        EXPECT_FALSE(Named("Lamp").IsActive());
    }
}

TEST_F(WiringTest, AKeyFiresOnceOrForAsLongAsItIsHeld) {
    SwitchOn("Keys");
    // No key-up is posted, so the key is still down in the second frame. There A stays quiet and B
    // fires again.
    for (const Key key : {Key::A, Key::B}) {
        game.Post({.kind = InputEvent::Kind::KEY_DOWN, .key = key});
        game.Frames();
        EXPECT_TRUE(WasLit());
        game.Frames();
        EXPECT_EQ(WasLit(), key == Key::B);
    }
}

TEST_F(WiringTest, AButtonAnswersOnceInEachShowing) {
    for (int showing = 0; showing < 2; ++showing) {
        SceneObject& button = SwitchOn("Once");
        for (const bool answers : {true, false}) {
            game.Tap(button);
            EXPECT_EQ(WasLit(), answers);
        }
        // Switching the button off ends the showing; the next SwitchOn must make it answer again.
        button.SetActive(false);
    }
}

}  // namespace
