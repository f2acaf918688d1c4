#pragma once

#include <vector>

#include "economy/tasks/DailyTaskData.h"
#include "framework/views/BaseView.h"

class Button;
class DailyTaskRewardAnimation;
class DailyTaskUIElements;
class IapMessageBox;
class Image;

/// Today's tasks, one a row, over a bar that leads to the gift for claiming them all.
class DailyTaskPanel final : public BaseView {
public:
    std::vector<Ref<DailyTaskUIElements>> dailyTaskUIElements;
    /// Says that there are too few gems.
    Ref<IapMessageBox> iapMessageBox;
    /// The gift's reveal, while it shows.
    Ref<DailyTaskRewardAnimation> dailyTaskRewardAnimation;

    /// Lit from the left, one for each claimed task.
    std::vector<Ref<SceneObject>> filledSlots;
    Ref<Image> fillImage;
    Ref<Button> giftButton;
    /// Shows while the gift waits to be opened.
    Ref<SceneObject> giftHalo;
    Ref<Image> giftImage;
    Sprite giftBox;
    Sprite openGiftBox;

    void InitializeVariable();
    void SetUIData();
    void SetBotomBar();
    /// Sets the tick on the map's button.
    void CheckTaskComplete();
    void LoadRewardAnimation();

    void OnGiftCollectClick();
    void OnCloseClick() { ClosePopup(); }

    void Describe(Fields& fields) override;

private:
    int ClaimedCount() const;
    void SetGiftButton(int countOfCompletedTask);
    void SetGiftBox();

    const ChoosenDailyTaskData* choosenDailyTaskData = nullptr;
    const PlayerDailyTaskData* playerDailyTaskData = nullptr;
    int length = 0;
};
