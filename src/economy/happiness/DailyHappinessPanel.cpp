/*
 * Each time the panel is enabled, it rebuilds its rows from the manager's chosen tasks and the
 * stored list of finished rows. A row's ready button names that row as the current one and starts
 * the timer; when the timer runs out, an event brings control back here, where the row is
 * recorded, paid for and switched to done. The event carries no data, so the current row index
 * alone links it to the task being rewarded.
 */
#include "economy/happiness/DailyHappinessPanel.h"

#include <algorithm>

#include "economy/happiness/DailyHappinessManager.h"
#include "economy/happiness/TimerPanel.h"
#include "economy/happiness/UITask.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/Utility.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(DailyHappinessPanel);

namespace {

const HappinessTask& TaskOfRow(int row) { return DailyHappinessManager::Instance->choosenHappinessTask.at(row); }

// Text that cannot be read as a list of integers gives an empty list, and then no row counts as
// done.
std::vector<int> StoredDoneRows() {
    const std::string stored = DataManager::GetStringPrefData(Constants::COMPLETED_TASK_INDEX);
    return Utility::DeserializeObject<std::vector<int>>(stored).value_or(std::vector<int>());
}

}  // namespace

void DailyHappinessPanel::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(uiTasks, rewordTypeSprite, timerPanel);
    OPERATION(OnCloseClick);
}

void DailyHappinessPanel::OnEnable() {
    Listen(EventManager::onHappinessTaskCompelte, [this] { GiveReward(); });
    SetTaskData();
}

void DailyHappinessPanel::OnDisable() {
    // A timer started while the panel was closing would otherwise come back with it, standing still.
    timerPanel->HideView();
}

// Needs at least `taskLength` chosen tasks and as many rows, since `at` throws on a shorter list.
void DailyHappinessPanel::SetTaskData() {
    completedTaskIndex = StoredDoneRows();
    for (int i = 0; i < DailyHappinessManager::taskLength; ++i) {
        const HappinessTask& task = TaskOfRow(i);
        UITask& row = *uiTasks.at(i);
        row.taskIndex = i;
        row.taskString = row.taskText->text = task.task;
        row.quantityText->text = "x" + std::to_string(task.rewardQuantity);
        // The enum value is the index, so COINS takes sprite 0 and GEMS sprite 1.
        row.rewardImage->sprite = rewordTypeSprite.at(static_cast<int>(task.rewardType));
        row.emojiImage->sprite = task.emojiSprite;
        row.seconds = GetTimeForTask(i);
        row.durationText->text = TimerPanel::ClockText(row.seconds);
        row.isReady = !IsDone(i);
        row.SetButton();
    }
}

// A task of 2 minutes and 5 seconds gives 2 * 60 + 5 = 125.
float DailyHappinessPanel::GetTimeForTask(int i) const {
    return static_cast<float>(TaskOfRow(i).taskMin * 60 + TaskOfRow(i).taskSec);
}

bool DailyHappinessPanel::IsDone(int row) const { return std::ranges::count(completedTaskIndex, row) > 0; }

void DailyHappinessPanel::GiveReward() {
    // A row pays once: a repeated completion ends here, before anything is stored or given.
    if (IsDone(currentTaskIndex)) return;
    completedTaskIndex.push_back(currentTaskIndex);
    DataManager::SetStringPrefData(Constants::COMPLETED_TASK_INDEX, Utility::SerializeObject(completedTaskIndex));
    const HappinessTask& task = TaskOfRow(currentTaskIndex);
    DailyHappinessManager::AddItemToDataManager(task.rewardType, task.rewardQuantity);

    UITask& row = *uiTasks.at(currentTaskIndex);
    row.isReady = false;
    row.SetButton();
    row.myCoins->Play();
}
