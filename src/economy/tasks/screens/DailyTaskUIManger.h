#pragma once

#include <vector>

#include "economy/tasks/DailyTaskData.h"

class DailyTaskPanel;
class DailyTaskUIFeedBack;

/// Owns the daily tasks' screens on the map: the button, the panel, and the toasts that tell what a shift added.
class DailyTaskUIManger final : public Component {
public:
    static inline Ref<DailyTaskUIManger> instance;

    Ref<SceneObject> dailyTaskUIButton;
    /// Shows while a task waits to be claimed.
    Ref<SceneObject> tickImage;
    Ref<DailyTaskPanel> dailyTaskPanel;
    Ref<DailyTaskUIFeedBack> dailyTaskUIFeedBack;
    /// Where the gift flies: coins, gems, and anything else.
    std::vector<Ref<SceneObject>> rewardTargetTransforms;

    void InitializeVariable();
    /// Brings the panel and the tick up to date.
    void InitializeData();
    void OnDailyTaskUIButtonClick();
    void ShowUITaskFeedBack();

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Routine UIFeedBacks(int length);

    const ChoosenDailyTaskData* choosenDailyTaskData = nullptr;
    const PlayerDailyTaskData* playerDailyTaskData = nullptr;
    std::vector<DailyTaskEnum> addedTaskProgress;
};
