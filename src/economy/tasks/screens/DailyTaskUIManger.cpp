/*
 * Ties the daily task manager to the button, panel and toasts on the map. Start hides the button
 * while tasks are closed; otherwise it makes sure there are tasks, binds the data pointers and
 * draws the panel. Events then drive the rest: an exchange redraws the panel, a drawn gift starts
 * its animation, and the end of loading plays a toast for each kind of task that gained progress
 * and is still chosen.
 */
#include "economy/tasks/screens/DailyTaskUIManger.h"

#include "economy/tasks/DailyTaskManager.h"
#include "economy/tasks/screens/DailyTaskPanel.h"
#include "economy/tasks/screens/DailyTaskRewardAnimation.h"
#include "economy/tasks/screens/DailyTaskUIFeedBack.h"
#include "engine/content/Fields.h"
#include "framework/events/EventManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(DailyTaskUIManger);

namespace {

constexpr float SECONDS_BETWEEN_TOASTS = 2;

}  // namespace

void DailyTaskUIManger::Describe(Fields& fields) {
    REQUIRED_FIELDS(dailyTaskUIButton, tickImage, dailyTaskPanel, dailyTaskUIFeedBack, rewardTargetTransforms);
    OPERATION(OnDailyTaskUIButtonClick);
}

void DailyTaskUIManger::OnEnable() {
    Listen(EventManager::onLoadingFinished, [this] { ShowUITaskFeedBack(); });
    Listen(DailyTaskManager::onTaskExchanged, [this] { InitializeData(); });
    Listen(DailyTaskManager::onGiftDrawn, [this](const DailyTaskReward& gift) {
        // Comes first, because the next line reaches the animation through the panel.
        dailyTaskPanel->LoadRewardAnimation();
        dailyTaskPanel->dailyTaskRewardAnimation->SetRewardData(gift.rewardSprite, gift.rewardItem, gift.quentity);
    });
}

void DailyTaskUIManger::Start() {
    const bool isOpen = DailyTaskManager::IsOpen();
    dailyTaskUIButton->SetActive(isOpen);
    if (!isOpen) return;
    // The manager has no tasks yet when they opened during this run.
    DailyTaskManager& tasks = *DailyTaskManager::Instance;
    const bool hasDay = DataManager::HasKey(Constants::DAILY_TASK_LAST_COMPLETED_DAY);
    // Has to precede InitializeData, which draws the panel from the tasks.
    if (!hasDay || tasks.choosenDailyTaskData.choosenDailyTask.Count() == 0) tasks.CheckDay();
    InitializeVariable();
    InitializeData();
}

void DailyTaskUIManger::OnDisable() {
    // Drops the kinds already reported, so that they are not toasted again later.
    if (DailyTaskManager::Instance) DailyTaskManager::Instance->taskProgress.clear();
}

void DailyTaskUIManger::InitializeVariable() {
    // These point at the manager's own members rather than at copies, so an exchanged task is seen
    // without binding again.
    choosenDailyTaskData = &DailyTaskManager::Instance->choosenDailyTaskData;
    playerDailyTaskData = &DailyTaskManager::Instance->playerDailyTaskData;
}

void DailyTaskUIManger::InitializeData() {
    dailyTaskPanel->SetUIData();
    dailyTaskPanel->CheckTaskComplete();
}

void DailyTaskUIManger::OnDailyTaskUIButtonClick() { dailyTaskPanel->ShowView(); }

void DailyTaskUIManger::ShowUITaskFeedBack() {
    // The pointer stays null until Start has bound it, and for good when tasks are closed.
    if (!choosenDailyTaskData) return;
    // A copy, so the toasts can go on reading it after the manager's list is cleared.
    addedTaskProgress = DailyTaskManager::Instance->taskProgress;
    StopAllRoutines();
    StartRoutine(UIFeedBacks(static_cast<int>(addedTaskProgress.size())));
}

Routine DailyTaskUIManger::UIFeedBacks(int length) {
    for (int i = 0; i < length; ++i) {
        const DailyTaskEnum kind = addedTaskProgress.at(i);
        // The task may have been exchanged while the earlier toasts showed.
        const ChoosenDailyTask* task = choosenDailyTaskData->choosenDailyTask.Find(kind);
        // Skips the wait too, so a missing task leaves no gap between toasts.
        if (!task) continue;
        dailyTaskUIFeedBack->SetData(*task, playerDailyTaskData->playerDailyTask.At(kind));
        // Longer than the 1.5 seconds that one toast counts and lingers, so each hides itself
        // before the next begins.
        co_await Seconds(SECONDS_BETWEEN_TOASTS);
    }
}
