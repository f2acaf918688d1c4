/*
 * Holds what the panel writes into one row and hands it to the shared timer on a click. `isReady`
 * decides which of the two buttons shows, but a change to it is seen only after `SetButton` runs.
 */
#include "economy/happiness/UITask.h"

#include "economy/happiness/DailyHappinessPanel.h"
#include "economy/happiness/TimerPanel.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(UITask);

void UITask::Describe(Fields& fields) {
    REQUIRED_FIELDS(taskText, quantityText, durationText, rewardImage, emojiImage, readyButton, doneButton, myCoins);
    OPERATION(OnReadyButtonClicked);
}

void UITask::SetButton() {
    readyButton->SetActive(isReady);
    doneButton->SetActive(!isReady);
}

void UITask::OnReadyButtonClicked() {
    DailyHappinessPanel& panel = *Object().GetComponentInParent<DailyHappinessPanel>();
    // The panel rewards the row named last, so this must be set before the timer can finish.
    panel.SetCurrentTaskIndex(taskIndex);
    panel.timerPanel->ShowView();
    panel.timerPanel->emojiImage->sprite = emojiImage->sprite;
    panel.timerPanel->StartTimerTick(seconds, taskString);
}
