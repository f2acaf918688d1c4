/*
 * Plays whole games through the test driver and checks what reaches a player: pixels, sounds,
 * texture memory, saved settings and logged errors. The fixture tests share one game member, set
 * its options before a scene starts and let time pass before they take a picture. The plain tests
 * build their own games, since they must watch one end and, in one case, open a second on the same
 * folder.
 */
#include <gtest/gtest-spi.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/outside/Outside.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "platform/files/TemporaryFolder.h"
#include "support/GameTest.h"

namespace {

using DriverTest = GameTest;
using Pixel = Screenshot::Pixel;

constexpr Pixel PEACOCK{0x0F, 0x8B, 0x8D};
constexpr Pixel INK{0x4A, 0x25, 0x11};

// Both ranges leave out their upper end, so a reach of 60 looks at 120 * 120 = 14,400 pixels. The
// match is exact: a blended edge pixel does not count.
int CountAround(const Screenshot& shot, Vec2 centre, int reach, Pixel colour) {
    int count = 0;
    for (int y = -reach; y < reach; ++y) {
        for (int x = -reach; x < reach; ++x) count += shot.At(centre.x + x, centre.y + y) == colour;
    }
    return count;
}

TEST_F(DriverTest, ATapChangesThePictureAndPlaysTheSoundOnEveryShapeOfScreen) {
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1920, 1440)}) {
        game.options.window = window;
        game.StartFixture("Fixtures/Showcase");
        // Measured from the middle, so it holds for each window: 1920 by 1080 gives (660, 440).
        const Vec2 patch = window / 2.f - Vec2(300, 100);
        const Screenshot before = game.Picture();
        EXPECT_GT(CountAround(before, window / 2.f, 60, INK), 500) << "the letters";
        EXPECT_EQ(CountAround(before, patch, 60, PEACOCK), 0);
        EXPECT_FALSE(game.IsVisible("Dish"));

        game.Tap("Interface/Serve");
        game.Wait(0.3f);
        const Screenshot sparkling = game.Picture();
        game.Wait(2);
        const Screenshot after = game.Picture();
        // Exactly 10,000 of the 14,400 pixels looked at: a patch that grew or shrank with the
        // window would miss this.
        EXPECT_EQ(CountAround(after, patch, 60, PEACOCK), 100 * 100);
        EXPECT_FALSE(sparkling.pixels == after.pixels) << "the particles";
        const Pixel button = after.At(window.x / 2 - 130, window.y / 2 + 260);
        EXPECT_TRUE(button.g > button.r && button.r > button.b) << "the green of the baked button";
        EXPECT_EQ(game.TextOf("After"), "Delicious, thank you!");
    }
    EXPECT_EQ(game.TimesPlayed("item-ready"), 3);
}

TEST_F(DriverTest, TheSameSeedGivesTheSamePicture) {
    const auto sparkles = [&](int seed) {
        game.options = {.window = {640, 360}, .seed = static_cast<std::uint64_t>(seed)};
        game.StartFixture("Fixtures/Showcase");
        game.Tap("Serve it");
        game.Wait(0.3f);
        return game.Picture().pixels;
    };
    EXPECT_TRUE(sparkles(7) == sparkles(7));
    // Without this, a picture that drew no particles at all would pass the check above.
    EXPECT_FALSE(sparkles(7) == sparkles(8));
}

TEST_F(DriverTest, PicturesThatNothingUsesGoWithTheirScene) {
    game.options.window = {640, 360};
    game.Start();
    game.WaitFor("Play");
    game.Picture();
    const size_t ofTheTitle = game.TextureBytes();

    // Hiding is not enough: they may be needed again in the next frame.
    game.Find("Play").SetActive(false);
    game.Picture();
    EXPECT_EQ(game.TextureBytes(), ofTheTitle);

    Scenes::Unload(Scenes::Current());
    game.Frames();
    game.Picture();
    EXPECT_LT(game.TextureBytes(), ofTheTitle / 4);
}

class Farewell final : public Component {
    void OnQuit() override { Outside::Get().settings->Set("farewell", 1); }
};

TEST(Driver, QuittingSavesWhatAKillDoesNot) {
    for (const bool quits : {true, false}) {
        // Outlives the first game, so that the second finds what it left.
        const TemporaryFolder folder;
        {
            TestGame game({.dataFolder = folder.Path()});
            game.StartEmpty();
            SceneObject::Create("Host")->AddComponent<Farewell>();
            game.Stored().Set("gems", 50);
            game.Frames();
            quits ? game.Quit() : game.Kill();
        }
        TestGame again({.dataFolder = folder.Path()});
        EXPECT_EQ(again.StoredInt("gems"), 50);
        EXPECT_EQ(again.StoredInt("farewell").has_value(), quits);
    }
}

TEST(Driver, ALoggedErrorFailsTheTestUnlessItWasExpected) {
    const auto play = [](const char* expected, const char* logged) {
        TestGame game;
        if (expected) game.log.ExpectError(expected);
        if (logged) Log::Error("{}", logged);
    };
    play("burnt", "the puri is burnt");
    EXPECT_NONFATAL_FAILURE(play(nullptr, "the puri is burnt"), "the puri is burnt");
    // Nothing is logged here, so the failure can only come from the game's end, at the closing
    // brace of the lambda.
    EXPECT_NONFATAL_FAILURE(play("burnt", nullptr), "no error was logged");
}

}  // namespace
