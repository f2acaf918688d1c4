/*
 * Checks the small helpers: shuffling, remapping, delayed actions and record files. The tests that
 * need random numbers, routines or a data folder start an empty game first, while the arithmetic
 * runs without one.
 */
#include <algorithm>
#include <numeric>
#include <ranges>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/Extentions.h"
#include "framework/helpers/Utility.h"
#include "framework/helpers/WrenfoldHelper.h"
#include "framework/profile/PlayerData.h"
#include "support/GameTest.h"

namespace {

// An empty component that gives routines an object to live and end with.
class Host final : public Component {};

using HelpersTest = GameTest;

TEST_F(HelpersTest, AShuffleDrawsOnceForEveryElementButOne) {
    game.StartEmpty();
    for (const int size : {0, 1, 2, 9}) {
        std::vector<int> list(size);
        std::iota(list.begin(), list.end(), 0);
        // A copy of the shared generator is moved on by size - 1 draws, none for sizes 0 and 1. If
        // the shuffle drew as often, both generators give the same next number, and the wide range
        // makes a chance match unlikely.
        Random expected = Random::Shared();
        for (int draw = 1; draw < size; ++draw) expected.Range(0, 2);

        Extentions::Shuffle(list);
        EXPECT_EQ(Random::Shared().Range(0, 1 << 30), expected.Range(0, 1 << 30)) << size;
        // Sorting must bring back 0 to size - 1, so no element was lost or doubled.
        std::ranges::sort(list);
        EXPECT_TRUE(std::ranges::equal(list, std::views::iota(0, size)));
    }
}

TEST(Helpers, RemapIsNotClamped) {
    EXPECT_EQ(WrenfoldHelper::Remap(5, 0, 10, 100, 200), 150);
    // 15 lies one and a half ranges along, so 100 + 1.5 * 100 = 250.
    EXPECT_EQ(WrenfoldHelper::Remap(15, 0, 10, 100, 200), 250);
}

TEST_F(HelpersTest, ADelayedActionWaitsOnItsClockAndEndsWithItsObject) {
    game.StartEmpty();
    Host& host = *SceneObject::Create("Host")->AddComponent<Host>();
    Host& leaving = *SceneObject::Create("Leaving")->AddComponent<Host>();
    std::vector<std::string> done;
    host.StartRoutine(WrenfoldHelper::WaitForSomeTime(2, [&] { done.push_back("real"); }));
    host.StartRoutine(WrenfoldHelper::WaitForSomeNormalTime(2, [&] { done.push_back("game"); }));
    const RoutineHandle empty = host.StartRoutine(WrenfoldHelper::WaitForSomeTime(1, nullptr));
    leaving.StartRoutine(WrenfoldHelper::WaitForSomeTime(1, [&] { done.push_back("left"); }));
    leaving.Object().SetActive(false);

    Time::SetScale(0);
    game.Wait(1.9f);
    // The action of the leaving object was due after 1 s, so an empty list at 1.9 s shows that it
    // ended with its object.
    EXPECT_TRUE(done.empty());
    EXPECT_FALSE(empty.IsRunning());
    game.Wait(0.2f);
    EXPECT_EQ(done, std::vector<std::string>{"real"});

    Time::SetScale(1);
    game.Wait(2);
    EXPECT_EQ(done, (std::vector<std::string>{"real", "game"}));
}

TEST_F(HelpersTest, ARecordFileThatIsAbsentReadsAsNoneAndOneThatIsDamagedThrows) {
    game.StartEmpty();
    const std::string file = (game.DataFolderPath() / "level.json").string();
    EXPECT_FALSE(Utility::GetObjectFromFile<LevelDataItem>(file));
    ASSERT_TRUE(Utility::SaveObjectToFile(LevelDataItem{.p = 2}, file));
    EXPECT_EQ(Utility::GetObjectFromFile<LevelDataItem>(file)->p, 2);
    // Cuts the record off after its key, so the file exists but does not parse.
    ASSERT_TRUE(Utility::WriteFile(file, "{\"p\":"));
    EXPECT_THROW(Utility::GetObjectFromFile<LevelDataItem>(file), ContentError);
}

}  // namespace
