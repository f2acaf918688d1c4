#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "framework/views/BaseView.h"

class TimerPanel;
class UITask;

/// Shows today's three happiness tasks, and rewards the one whose timer runs out.
class DailyHappinessPanel final : public BaseView {
public:
    std::vector<Ref<UITask>> uiTasks;
    /// By `RewardTypeForHappness`.
    std::vector<Sprite> rewordTypeSprite;
    Ref<TimerPanel> timerPanel;

    void SetTaskData();
    /// In seconds.
    float GetTimeForTask(int i) const;
    void SetCurrentTaskIndex(int index) { currentTaskIndex = index; }
    void GiveReward();
    void OnCloseClick() { ClosePopup(); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsDone(int row) const;

    /// The rows done today, in the order in which they were done.
    std::vector<int> completedTaskIndex;
    int currentTaskIndex = 0;
};
