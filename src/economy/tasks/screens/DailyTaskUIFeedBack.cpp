/*
 * Shows one task's progress as a short toast: SetData fills in the fixed texts and picture, then
 * starts CountUp, which animates bar and number together and hides the view itself.
 */
#include "economy/tasks/screens/DailyTaskUIFeedBack.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(DailyTaskUIFeedBack);

namespace {

constexpr float COUNT_SECONDS = 1;
constexpr float LINGER_SECONDS = 0.5f;

}  // namespace

void DailyTaskUIFeedBack::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(fillBar, taskImage, taskText, progressText, targetText);
    FIELDS(curve);
}

void DailyTaskUIFeedBack::SetData(const ChoosenDailyTask& choosenDailyTask, const PlayerDailyTask& playerDailyTask) {
    ShowView();
    taskText->text = choosenDailyTask.task;
    taskImage->sprite = choosenDailyTask.taskSprite;
    targetText->text = "/ " + std::to_string(choosenDailyTask.target);
    // A count still running from an earlier toast would otherwise hide the view in the middle of
    // this one.
    StopAllRoutines();
    StartRoutine(CountUp(static_cast<float>(playerDailyTask.progress), static_cast<float>(choosenDailyTask.target)));
}

// Parameters are taken by value, because the routine outlives SetData and the lambda refers to
// them between frames.
Routine DailyTaskUIFeedBack::CountUp(float progress, float target) {
    co_await Progress(COUNT_SECONDS, [&](float t) {
        const float shown = Lerp(0.f, progress, curve.Evaluate(t));
        fillBar->fillAmount = shown / target;
        // The cast drops the fraction: with progress 3, target 5 and a curve value of 0.5, the bar
        // stands at 0.3 and the text reads 1.
        const int textProgress = static_cast<int>(shown);
        progressText->text = std::to_string(textProgress);
    });
    co_await Seconds(LINGER_SECONDS);
    HideView();
}
