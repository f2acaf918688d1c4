/*
 * Walks the table in order and returns the first row that fits the starting shift and whose lesson
 * the stored settings do not mark as had, so the order of the rows decides when several fit.
 */
#include "levels/assembly/KitchenTutorials.h"

#include "framework/settings/DataManager.h"

namespace {

bool IsOccasionOf(const TutorialOccasion& occasion, const StartingShift& shift) {
    if (occasion.region != shift.region) return false;
    if (occasion.target) return *occasion.target == shift.target;
    // Rows count levels and shifts from 1, the shift from 0: level 3 with shift 1 fits levelIndex
    // 2 with shiftsWon 0.
    return occasion.level - 1 == shift.levelIndex && occasion.shift - 1 == shift.shiftsWon;
}

bool WasSeen(const TutorialOccasion& occasion) {
    if (!occasion.replayKey.empty() && DataManager::HasKey(occasion.replayKey)) return true;
    // A reminder ignores the tutorial's own key, so only a stored replay key can hold it back.
    return !occasion.isReminder && DataManager::HasKey(occasion.tutorial);
}

}  // namespace

const TutorialOccasion* DueKitchenTutorial(const StartingShift& shift, const std::vector<TutorialOccasion>& occasions) {
    for (const TutorialOccasion& occasion : occasions) {
        if (IsOccasionOf(occasion, shift) && !WasSeen(occasion)) return &occasion;
    }
    return nullptr;
}
