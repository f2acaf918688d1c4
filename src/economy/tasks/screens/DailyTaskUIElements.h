/*
 * Declares a panel row that gets its task and position through Initialize and the player's
 * progress separately through SetProgressOnUI, so the signatures allow progress to be redrawn
 * without handing over the task again. Three click handlers cover collecting and the two ways to
 * refresh.
 */
#pragma once

#include "economy/tasks/DailyTaskData.h"

// Forward declarations are enough, since the row holds these types only through Ref.
class Image;
class ParticleEffect;
class Text;

/// One row of the task panel. Its button exchanges an open task and collects a finished one.
class DailyTaskUIElements final : public Component {
public:
    Ref<Text> titleText;
    Ref<Text> taskText;
    Ref<Text> rewardText;
    Ref<Text> gemsText;
    Ref<Text> progressText;
    Ref<Image> taskImage;
    Ref<Image> fillBar;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> doneButton;
    Ref<SceneObject> refreshWithAd;
    Ref<SceneObject> refreshWithGems;
    Ref<ParticleEffect> myCoins;
    int gemsQuantityForRefresh = 0;

    bool isTaskCompleted = false;
    bool isRewardColleceted = false;

    void Initialize(const ChoosenDailyTask& task, int index);
    void SetProgressOnUI(const PlayerDailyTask& playerDailyTask);
    void SetTargetBar(int completedQuantity, int targerQuantity);

    void OnCollectClick();
    void OnRefreshWithGemsClick();
    void OnRefreshWithAdClick();

    void Describe(Fields& fields) override;

private:
    void SetButton();

    ChoosenDailyTask choosenDailyTask;
    int taskIndex = 0;
};
