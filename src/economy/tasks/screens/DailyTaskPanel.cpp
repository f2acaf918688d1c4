/*
 * Draws the daily task screen from DailyTaskManager's lists and leads to the gift. SetUIData takes
 * pointers to those lists, fills each row and slot, and ends with the bar. The bar, gift button
 * and box are recomputed from the number of claims and the stored GIFT_TAKEN key, so SetBotomBar
 * can be called again after either changes, once the pointers are set.
 */
#include "economy/tasks/screens/DailyTaskPanel.h"

#include <algorithm>

#include "economy/shop/IapMessageBox.h"
#include "economy/tasks/DailyTaskManager.h"
#include "economy/tasks/screens/DailyTaskRewardAnimation.h"
#include "economy/tasks/screens/DailyTaskUIElements.h"
#include "economy/tasks/screens/DailyTaskUIManger.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "framework/views/PopUpInOutAnimation.h"

REGISTER_COMPONENTS(DailyTaskPanel);

namespace {

// Presence of the key counts, not its value; starting a new day deletes it.
bool IsGiftTaken() { return DataManager::HasKey(Constants::GIFT_TAKEN); }

}  // namespace

void DailyTaskPanel::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(dailyTaskUIElements, iapMessageBox, filledSlots, fillImage);
    REQUIRED_FIELDS(giftButton, giftHalo, giftImage, giftBox, openGiftBox);
    OPERATION(OnGiftCollectClick);
    OPERATION(OnCloseClick);
}

void DailyTaskPanel::InitializeVariable() {
    const DailyTaskManager& tasks = *DailyTaskManager::Instance;
    choosenDailyTaskData = &tasks.choosenDailyTaskData;
    playerDailyTaskData = &tasks.playerDailyTaskData;
    length = tasks.taskLength;
}

void DailyTaskPanel::SetUIData() {
    InitializeVariable();
    for (int i = 0; i < length; ++i) {
        const auto& [kind, task] = choosenDailyTaskData->choosenDailyTask.entries.at(i);
        DailyTaskUIElements& row = *dailyTaskUIElements.at(i);
        row.Initialize(task, i);
        row.SetProgressOnUI(playerDailyTaskData->playerDailyTask.At(kind));
        // Slots fill by count, not by row: with a single claim, in row 2, slot 0 lights.
        filledSlots.at(i)->SetActive(i < ClaimedCount());
    }
    SetBotomBar();
}

int DailyTaskPanel::ClaimedCount() const {
    const auto isClaimed = [](const auto& entry) { return entry.second.IsRewardClaim; };
    return static_cast<int>(std::ranges::count_if(playerDailyTaskData->playerDailyTask, isClaimed));
}

void DailyTaskPanel::SetBotomBar() {
    // The casts avoid integer division: 2 of 3 claims fill about 0.67. The manager's check that
    // taskLength is at least 1 keeps the divisor from being 0.
    fillImage->fillAmount = static_cast<float>(ClaimedCount()) / static_cast<float>(length);
    SetGiftButton(ClaimedCount());
    SetGiftBox();
}

void DailyTaskPanel::SetGiftButton(int countOfCompletedTask) {
    giftButton->interactable = countOfCompletedTask == length && !IsGiftTaken();
    giftHalo->SetActive(giftButton->interactable);
}

void DailyTaskPanel::SetGiftBox() { giftImage->sprite = IsGiftTaken() ? openGiftBox : giftBox; }

void DailyTaskPanel::CheckTaskComplete() {
    // Reads the flags that SetProgressOnUI leaves in the rows, so the rows must be filled first.
    const auto awaitsClaim = [](const auto& row) { return row->isTaskCompleted && !row->isRewardColleceted; };
    DailyTaskUIManger::instance->tickImage->SetActive(std::ranges::any_of(dailyTaskUIElements, awaitsClaim));
}

// GIFT_TAKEN is written when the reveal closes, so the button can stay live while it shows; the
// test of dailyTaskRewardAnimation keeps another press from drawing a second gift.
void DailyTaskPanel::OnGiftCollectClick() {
    // A panel that is closing would take the reveal with it.
    if (dailyTaskRewardAnimation || GetComponent<PopUpInOutAnimation>()->isAnimating) return;
    DailyTaskManager::Instance->SetGiftItem();
    SetBotomBar();
}

void DailyTaskPanel::LoadRewardAnimation() {
    const auto reveal = Resources::Shipped().Load<DailyTaskRewardAnimation>("DailyTask/Daily Task Reward Animation");
    dailyTaskRewardAnimation = Instantiate(reveal, &Object());
}
