/*
 * Picks the day's happiness tasks and keeps the choice between sessions as positions in the task
 * table. On a new day Start clears the completed tasks and draws afresh; later that day it
 * restores the stored positions, or draws again if they cannot be used. Both ways end in Choose,
 * which fills choosenHappinessTask.
 */
#include "economy/happiness/DailyHappinessManager.h"

#include <algorithm>

#include "economy/happiness/HappinessUIButton.h"
#include "economy/tasks/DailyTaskManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "framework/helpers/Utility.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "framework/time/StoredTime.h"

REGISTER_COMPONENTS(DailyHappinessManager);

using namespace Constants;

void DailyHappinessManager::Describe(Fields& fields) { REQUIRED_FIELDS(dailyHappinessTaskData, happinessUIButton); }

void DailyHappinessManager::Validate() {
    // DrawTasks loops until it has taskLength different positions, which a shorter table could
    // never supply.
    if (TaskCount() < taskLength) throw ContentError("there are too few happiness tasks for one day");
}

void DailyHappinessManager::Start() {
    const bool isOpen = DailyTaskManager::IsOpen();
    happinessUIButton->Object().SetActive(isOpen);
    if (!isOpen) return;
    if (StoredTime::DaysSince(DAILY_HAPPINESS_LAST_COMPLETED_DAY) > 0) {
        ResetTask();
        // The date marks the draw, whether or not any task gets completed.
        StoredTime::WriteNow(DAILY_HAPPINESS_LAST_COMPLETED_DAY);
    } else {
        SetData();
    }
}

void DailyHappinessManager::ResetTask() {
    DataManager::SetStringPrefData(COMPLETED_TASK_INDEX, DataManager::NO_TEXT);
    DrawTasks();
}

void DailyHappinessManager::SetData() {
    const auto stored = Utility::DeserializeObject<std::vector<int>>(DataManager::GetStringPrefData(SELECTED_LIST));
    if (stored && IsChoice(*stored)) {
        Choose(*stored);
    } else {
        DrawTasks();
    }
}

bool DailyHappinessManager::IsChoice(const std::vector<int>& positions) const {
    const auto isListed = [this](int position) { return position >= 0 && position < TaskCount(); };
    // Choose indexes the table without a check, so positions stored for a longer table must be
    // caught here. A list longer than taskLength passes, and its surplus is ignored.
    return std::ssize(positions) >= taskLength && std::ranges::all_of(positions, isListed);
}

void DailyHappinessManager::DrawTasks() {
    std::vector<int> positions;
    while (std::ssize(positions) < taskLength) {
        const int position = Random::Shared().Range(0, TaskCount());
        // Repeats are dropped and drawn again: with a taskLength of 3, draws of 4, 1, 4, 2 keep 4,
        // 1, 2.
        if (std::ranges::count(positions, position) == 0) positions.push_back(position);
    }
    DataManager::SetStringPrefData(SELECTED_LIST, Utility::SerializeObject(positions));
    Choose(positions);
}

void DailyHappinessManager::Choose(const std::vector<int>& positions) {
    choosenHappinessTask.clear();
    for (int row = 0; row < taskLength; ++row) {
        choosenHappinessTask.push_back(dailyHappinessTaskData->happinessTasks[positions[row]]);
    }
}

void DailyHappinessManager::AddItemToDataManager(RewardTypeForHappness rewardType, int quantity) {
    // Any type other than GEMS is credited as coins.
    const Items item = rewardType == RewardTypeForHappness::GEMS ? Items::GEMS : Items::COINS;
    DailyTaskManager::AddItemToDataManager(item, quantity);
}
