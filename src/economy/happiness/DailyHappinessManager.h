#pragma once

#include <vector>

#include "economy/happiness/DailyHappinesstaskData.h"

class HappinessUIButton;

/// Draws each day's happiness tasks, and pays for them. The day is looked at whenever the map opens.
class DailyHappinessManager final : public Component {
public:
    static inline Ref<DailyHappinessManager> Instance;

    static constexpr int taskLength = 3;

    Ref<DailyHappinesstaskData> dailyHappinessTaskData;
    Ref<HappinessUIButton> happinessUIButton;
    /// Today's tasks, in the order of their rows.
    std::vector<HappinessTask> choosenHappinessTask;

    /// Draws a new day's tasks.
    void ResetTask();
    /// Restores today's tasks. A damaged list is drawn anew, and the rows that are done stay done.
    void SetData();

    static void AddItemToDataManager(RewardTypeForHappness rewardType, int quantity);

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
    void Awake() override { Instance = this; }
    void Start() override;

private:
    int TaskCount() const { return static_cast<int>(dailyHappinessTaskData->happinessTasks.size()); }
    bool IsChoice(const std::vector<int>& positions) const;
    void DrawTasks();
    void Choose(const std::vector<int>& positions);
};
