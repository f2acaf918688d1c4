#pragma once

#include <vector>

#include "economy/tasks/DailyTaskData.h"

/// Draws each day's tasks, counts progress on them, and pays their rewards. The day is looked at once a run.
class DailyTaskManager final : public Component {
public:
    static inline Ref<DailyTaskManager> Instance;

    /// For the task screens: a row has a new task; a gift has been drawn and wants its reveal.
    static inline Signal<> onTaskExchanged;
    static inline Signal<const DailyTaskReward&> onGiftDrawn;

    Ref<DailyTaskData> dailyTaskData;
    /// Tasks a day.
    int taskLength = 3;

    /// Today's tasks and the progress on them. Entry i of each is row i of the screen.
    ChoosenDailyTaskData choosenDailyTaskData;
    PlayerDailyTaskData playerDailyTaskData;
    /// The unclaimed kinds that have advanced since the map was last left.
    std::vector<DailyTaskEnum> taskProgress;
    DailyTaskReward selectedDailyTaskReward;

    /// Whether the player has come far enough to be given tasks.
    static bool IsOpen();

    /// Restores the stored day's tasks, or starts a fresh day when that one is past or missing.
    void CheckDay();
    /// Starts a fresh day.
    void ResetTask();
    /// Restores today's tasks from the stored settings, making anew whatever is missing or damaged.
    void SetData();
    void WriteData();

    /// Ignored unless the kind is one of today's and the value is positive.
    void AddProgressToDailyTask(DailyTaskEnum item, int value);
    /// Pays for the task of a row, if it is finished and not yet claimed.
    void CollectReward(int index);
    /// Draws the gift. It is credited by whoever reveals it.
    void SetGiftItem();

    void SetIndexForRefreshTask(int index) { changeIndex = index; }
    /// Exchanges that row's task for one of another kind.
    void OnRefreshClick();

    /// Credits a reward of any kind.
    static void AddItemToDataManager(Items item, int quantity);

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { taskProgress.clear(); }

private:
    bool ReadChoice();
    bool ReadProgress();
    void SetDailyTaskKeyAndIndex();
    void SetPlayerDailyTaskData();
    /// Gives the row that is being exchanged a fresh record of that kind.
    void ChangeDataToPlayerDailyTask(DailyTaskEnum dailyTaskEnum);
    void WriteChoice();
    bool IsChosen(DailyTaskEnum kind) const;
    StoredKeyAndTaskIndex DrawUnchosenTask() const;
    void ResolveChoice();

    std::vector<StoredKeyAndTaskIndex> storedKeyAndTaskIndices;
    int changeIndex = 0;
};
