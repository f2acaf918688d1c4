#pragma once

#include "economy/tasks/DailyTaskData.h"
#include "engine/core/Curve.h"
#include "framework/views/BaseView.h"

class Image;
class Text;

/// A toast that counts up the progress on one task, and goes.
class DailyTaskUIFeedBack final : public BaseView {
public:
    Ref<Image> fillBar;
    Ref<Image> taskImage;
    Ref<Text> taskText;
    Ref<Text> progressText;
    Ref<Text> targetText;
    Curve curve;

    void SetData(const ChoosenDailyTask& choosenDailyTask, const PlayerDailyTask& playerDailyTask);

    void Describe(Fields& fields) override;

private:
    Routine CountUp(float progress, float target);
};
