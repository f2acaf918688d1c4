/*
 * Decides what appears unasked on the first region's map and over its level popups. CheckMap works
 * from the furthest level and the shifts won there, and can open the next popup, ask for a rating
 * or start a lesson; CheckLevel matches the level whose popup is open. The tables drive both, and
 * stored keys keep a tutorial or rating request from coming back. With the present rows, a single
 * CheckMap call brings up at most one of the three, so a new row should be checked against the
 * other tables.
 */
#include "levels/map/MapCheckers.h"

#include <array>

#include "economy/calendar/DailyRewardsManager.h"
#include "economy/lives/EnergyManager.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "tutorials/TutorialManager.h"

namespace {
/// Up to this level the map opens the next popup by itself.
constexpr int LAST_GUIDED_LEVEL = 10;
/// Level 6 keeps its key on its second shift; the key tutorial tells of it when level 7 opens.
constexpr int KEY_LESSON_LEVEL = 6;

// The level is a number counted from 1, and the key records that the request was made there.
struct RatingMilestone {
    int level;
    const char* key;
};
constexpr std::array RATING_MILESTONES{
    RatingMilestone{13, "ThirteenLevelRateUs"}, RatingMilestone{16, "SixteenLevelRateUs"},
    RatingMilestone{21, "TwentyOneRateUs"},     RatingMilestone{30, "ThirtyRateUs"},
    RatingMilestone{45, "FourtyFiveRateUs"},
};

/// Starts when `furthestLevel` is the next to play, and `level` has exactly so many shifts won.
struct MapLesson {
    // Doubles as the name of the tutorial to load and the stored key that marks it as done.
    const char* tutorial;
    int furthestLevel;
    int level;
    int shiftsWon;
};
constexpr std::array MAP_LESSONS{
    MapLesson{Constants::KEY_TUTORIAL, KEY_LESSON_LEVEL + 1, KEY_LESSON_LEVEL, 1},
    MapLesson{Constants::UI_LOLIPOP_TUTORIAL, 12, 11, 1},
    MapLesson{Constants::HAPPINESS_TUTORIAL, 22, 22, 0},
};

/// Starts over the popup of `level`. A lesson that teaches an upgrade is skipped once that item has one.
struct PopupLesson {
    const char* tutorial;
    int level;
    // When set, the lesson is skipped as soon as the level has one shift won.
    bool isForFirstShiftOnly;
    // Null for a lesson that does not depend on an upgrade.
    const char* itemId = nullptr;
};
constexpr std::array POPUP_LESSONS{
    PopupLesson{Constants::UPGRADE_PLAIN_PURI_TUTORIAL, 3, false, "puri"},
    PopupLesson{Constants::UPGRADE_PURI_PLATE_TUTORIAL, 5, false, "purip"},
    PopupLesson{Constants::UPGRADE_FRYER_TUTORIAL, 7, true, "pfryer"},
    PopupLesson{Constants::UPGRADE_COLA_GLASS_TUTORIAL, 8, false, "cola"},
    PopupLesson{Constants::INSTANT_COOK_BOOSTER, 15, true},
    PopupLesson{Constants::BURN_PROOF_BOOSTER, 16, true},
    PopupLesson{Constants::DOUBLE_COIN_BOOSTER, 17, true},
};

// Takes a level number counted from 1, while LevelManager counts from 0: level 7 is looked up as
// index 6.
int ShiftsWon(int levelNumber) { return LevelManager::instance->GetSubLevelIndex(levelNumber - 1); }

// Only reads the key and does not store it, so the tutorial can start again until the key is
// written elsewhere.
void StartOnce(const char* tutorial) {
    if (!DataManager::HasKey(tutorial)) TutorialManager::instance->LoadTutorial(tutorial);
}

void AskForRating(int furthestLevel) {
    // Asks only on arrival at a level, before its first shift is won, and no more once the player
    // has followed a request.
    if (DataManager::HasKey(Constants::RATEUS_CLICKED) || ShiftsWon(furthestLevel) > 0) return;
    for (const RatingMilestone& milestone : RATING_MILESTONES) {
        if (milestone.level != furthestLevel || DataManager::HasKey(milestone.key)) continue;
        UIManager::instance->mainUI->LoadRateUspopUp();
        DataManager::SetStringPrefData(milestone.key, "true");
    }
}

}  // namespace

// Neither check below consults this, so the caller has to ask first.
bool MapCheckers::AreEnabled() { return TutorialManager::instance->isNewTutorialEnable; }

void MapCheckers::CheckMap(LevelSelectionView& map) {
    if (DailyRewardsManager::instance->isDailyRewardsLoaded) return;
    if (EnergyManager::EnergyAmount() <= 0 || MapProgress::RegionIndex() != 0) return;

    // A brand-new player gets the opening tutorial alone; the return keeps the popup and the other
    // lessons away.
    if (LevelManager::instance->levelIndex == 0 && ShiftsWon(1) == 0) return StartOnce(Constants::TUTORIAL_ZERO);

    const int furthestLevel = LevelManager::instance->GetLastLevelNo();
    // At level 7 the popup is held back until level 6 has both shifts won, so it does not cover
    // the key lesson, which starts at exactly one.
    const bool isKeyLessonNext = furthestLevel == KEY_LESSON_LEVEL + 1 && ShiftsWon(KEY_LESSON_LEVEL) != 2;
    if (furthestLevel <= LAST_GUIDED_LEVEL && !isKeyLessonNext) map.OnFindClick();

    AskForRating(furthestLevel);
    for (const MapLesson& lesson : MAP_LESSONS) {
        if (lesson.furthestLevel == furthestLevel && ShiftsWon(lesson.level) == lesson.shiftsWon) {
            StartOnce(lesson.tutorial);
        }
    }
}

void MapCheckers::CheckLevel(int levelIndex, int shiftsWon) {
    if (MapProgress::RegionIndex() != 0) return;
    for (const PopupLesson& lesson : POPUP_LESSONS) {
        // The index counts from 0 and the table from 1: index 6 matches the fryer lesson of level
        // 7, which is then dropped if a shift is already won.
        if (lesson.level != levelIndex + 1 || (lesson.isForFirstShiftOnly && shiftsWon > 0)) continue;
        if (lesson.itemId && PlayerManager::instance->GetUpgradeIndex(lesson.itemId) > 0) continue;
        StartOnce(lesson.tutorial);
    }
}
