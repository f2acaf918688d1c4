#pragma once

#include "economy/tasks/DailyTaskManager.h"

/// Leaves all of today's tasks ready to be collected.
inline void FinishDailyTasks() {
    DailyTaskManager& tasks = *DailyTaskManager::Instance;
    for (const auto& [kind, task] : tasks.choosenDailyTaskData.choosenDailyTask) {
        tasks.AddProgressToDailyTask(kind, task.target);
    }
}
