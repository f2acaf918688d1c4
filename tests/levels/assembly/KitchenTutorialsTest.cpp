#include "framework/settings/DataManager.h"
#include "levels/assembly/KitchenTutorials.h"
#include "support/GameTest.h"

namespace {

TEST(KitchenTutorials, TheFirstUnseenOneForTheShiftIsDue) {
    using enum LevelTarget;
    struct Case {
        StartingShift shift;
        std::vector<std::string> stored;
        std::string due;
    };
    for (const auto& [shift, stored, due] : {
             Case{{0, 5, 0, COINS}, {}, "ComboTutorial"},
             Case{{0, 5, 1, COINS}, {}, "DahipuriTutorial"},
             Case{{0, 5, 2, COINS}, {}, ""},
             Case{{0, 0, 0, COINS}, {"PlainPuriTutorial"}, ""},
             Case{{0, 6, 1, DISHES}, {}, "DishTutorial"},
             Case{{0, 6, 1, DISHES}, {"DishTutorial"}, "DadamRecipeTutorial"},
             Case{{1, 6, 1, DISHES}, {}, ""},
             // The spice coast's first level is not the old city's.
             Case{{1, 0, 0, COINS}, {"PlainPuriTutorial"}, "BiryaniTutorial"},
             Case{{1, 70, 0, COINS}, {}, "FishTutorial"},
             Case{{1, 70, 1, COINS}, {}, ""},
             Case{{2, 0, 0, COINS}, {}, "BurgerTutorial"},
             // A reminder goes by its own key alone, the first showing by both.
             Case{{0, 11, 0, COINS}, {"LolipopTutorial"}, ""},
             Case{{0, 11, 0, COINS}, {"LevelTwelveLolipop"}, ""},
             Case{{0, 21, 0, COINS}, {"LolipopTutorial"}, "LolipopTutorial"},
             Case{{0, 21, 0, COINS}, {"LevelTwentyTwoLolipop"}, ""},
         }) {
        TestGame game;
        game.StartEmpty();
        // A lesson of a region to come, whose shift the table names as the next regions will.
        std::vector<TutorialOccasion> occasions = TutorialOccasions::Shipped().occasions;
        occasions.push_back({.region = 2, .level = 1, .tutorial = "BurgerTutorial"});
        for (const std::string& key : stored) DataManager::SetIntPrefData(key, 1);
        const TutorialOccasion* tutorial = DueKitchenTutorial(shift, occasions);
        EXPECT_EQ(tutorial ? tutorial->tutorial : "", due) << "level index " << shift.levelIndex;
    }
}

}  // namespace
