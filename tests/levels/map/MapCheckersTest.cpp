/*
 * Checks at which progress the map starts a tutorial or asks for a rating. Rows of a table give
 * the progress and the expected outcome, and a fresh game is made for each, so nothing carries
 * over between rows. The tutorial tests open the map with new tutorials off, switch them on and
 * then call the check themselves, while the rating test expects the popup just from entering the
 * map.
 */
#include "driver/PreparedPlayer.h"
#include "framework/profile/PlayerManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapGame.h"
#include "levels/map/buttons/LevelButtonNew.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"

namespace {

struct Lesson {
    const char* tutorial;
    /// So many levels are finished, and the next has `shiftsWon`.
    int finished;
    // Zero leaves the next level without an entry in the player's level data, rather than with an
    // entry of zero.
    int shiftsWon;
    bool starts;
    const char* upgradedItem = nullptr;
};

void OpenMapFor(MapGame& game, const Lesson& lesson) {
    // Ten levels make a segment, and a full one counts as passed: 7 finished give 1 open segment,
    // 10 give 2 and 21 give 3. From the second segment on, the restaurant is 1.
    const int segments = lesson.finished / 10 + 1;
    MapPlayer player = MapPlayer::After(lesson.finished, segments, segments > 1 ? 1 : 0);
    if (lesson.shiftsWon > 0) player.shiftsWon.push_back(lesson.shiftsWon);
    game.OpenMap(player);
    if (lesson.upgradedItem) PlayerManager::instance->playerData.upgradesData[lesson.upgradedItem] = 1;
    // Comes after the map has opened, because the start screen turned this off; the caller's own
    // check then decides what runs.
    TutorialManager::instance->isNewTutorialEnable = true;
}

bool Runs(const std::string& name) {
    const Ref<Tutorial> running = TutorialManager::instance->currentTutorial;
    return running && running->ClassName() == name;
}

TEST(MapCheckers, TheMapAsksForItsTutorialsAtTheirMomentUnlessDone) {
    for (const Lesson& lesson :
         {Lesson{"FirstTime", 0, 0, true}, Lesson{"FirstTime", 0, 1, false},
          Lesson{"KeyExplainationTutorial", 5, 1, true}, Lesson{"KeyExplainationTutorial", 5, 2, false},
          Lesson{"UILolipopTutorial", 10, 1, true}, Lesson{"UILolipopTutorial", 11, 0, false},
          Lesson{"HappinessTutorial", 21, 0, true}, Lesson{"HappinessTutorial", 21, 1, false}}) {
        for (const bool isDone : {false, true}) {
            MapGame game;
            if (isDone) game.Stored().Set(lesson.tutorial, std::int64_t{1});
            OpenMapFor(game, lesson);
            LevelSelectionView::Current().CheckNewTutorial();
            EXPECT_EQ(Runs(lesson.tutorial), lesson.starts && !isDone) << lesson.tutorial;
        }
    }
}

TEST(MapCheckers, ALevelAsksForItsUpgradeOrBoosterTutorial) {
    for (const Lesson& lesson :
         {Lesson{"UpgradePlainPuriTutorial", 2, 1, true}, Lesson{"UpgradePlainPuriTutorial", 2, 0, false, "puri"},
          Lesson{"UpgradePlateToturial", 4, 0, true}, Lesson{"UpgradeFryerTutorial", 6, 0, true},
          Lesson{"UpgradeFryerTutorial", 6, 1, false}, Lesson{"UpgradeColaGlassTutorial", 7, 0, true},
          Lesson{"BoosterInstantCook", 14, 0, true}, Lesson{"BoosterBurnProof", 15, 0, true},
          Lesson{"BoosterDoubleCoins", 16, 0, true}, Lesson{"BoosterDoubleCoins", 16, 1, false}}) {
        MapGame game;
        OpenMapFor(game, lesson);
        // Buttons count from zero, so the number of finished levels is the index of the next one:
        // with 14 finished, this asks the button of level 15.
        LevelSelectionView::Current().levelButtons.at(lesson.finished)->CheckNewTutorial();
        EXPECT_EQ(Runs(lesson.tutorial), lesson.starts) << lesson.tutorial;
    }
}

TEST(MapCheckers, ARatingIsAskedForOnceAtEachMilestoneUntilOneIsGiven) {
    struct Case {
        int level;
        // The flag that must be stored once the popup has shown; null means that no popup may come
        // up.
        const char* key;
        const char* stored = nullptr;
    };
    for (const Case& c :
         {Case{13, "ThirteenLevelRateUs"}, Case{16, "SixteenLevelRateUs"}, Case{21, "TwentyOneRateUs"},
          Case{30, "ThirtyRateUs"}, Case{45, "FourtyFiveRateUs", "ThirtyRateUs"}, Case{16, nullptr, "RateUsClicked"},
          Case{16, nullptr, "SixteenLevelRateUs"}, Case{14, nullptr}}) {
        MapGame game;
        PreparedPlayer{.level = c.level}.Launch(game);
        if (c.stored) game.Stored().Set(c.stored, "true");
        game.WaitFor("Play");
        game.EnterMap();
        EXPECT_EQ(game.IsVisible("Rate Us Popup"), c.key != nullptr) << c.level;
        if (!c.key) continue;
        EXPECT_EQ(game.StoredText(c.key), "true");
    }
}

}  // namespace
