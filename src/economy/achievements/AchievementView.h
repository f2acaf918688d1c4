#pragma once

#include <vector>

#include "framework/views/BaseView.h"

class AchievementItem;
class ScrollView;

/// The scrolling list of every achievement, one row each in the order of the table.
class AchievementView final : public BaseView {
public:
    /// Switched off, so that the rows are switched on once they know their achievement.
    Ref<AchievementItem> itemTemplate;
    Ref<SceneObject> content;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<AchievementItem>> achievementItems;
    /// Seconds that the list takes to scroll to a row that can be claimed.
    float value = 0.3f;

    void GenerateAchievementItems();
    /// Scrolls to the row of the achievement reached last.
    void RePositionScrollRectToNextClaimableAchievement();
    void OnCloseClick();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Routine ScrollTo(float position);

    RoutineHandle scrolling;
};
