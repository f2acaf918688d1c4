/*
 * Shows one task row and passes its buttons on to DailyTaskManager. Initialize must precede
 * SetProgressOnUI, which reads the target from the copied task and sets the two flags that choose
 * the button. Collecting goes straight to the manager, while an exchange first stores the row's
 * index there and then goes by event or by advertisement.
 */
#include "economy/tasks/screens/DailyTaskUIElements.h"

#include "economy/currency/Gems.h"
#include "economy/shop/IapMessageBox.h"
#include "economy/tasks/DailyTaskManager.h"
#include "economy/tasks/screens/DailyTaskPanel.h"
#include "economy/tasks/screens/DailyTaskUIManger.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(DailyTaskUIElements);

void DailyTaskUIElements::Describe(Fields& fields) {
    REQUIRED_FIELDS(titleText, taskText, rewardText, gemsText, progressText, taskImage, fillBar);
    REQUIRED_FIELDS(collectButton, doneButton, refreshWithAd, refreshWithGems, myCoins, gemsQuantityForRefresh);
    OPERATION(OnCollectClick);
    OPERATION(OnRefreshWithGemsClick);
    OPERATION(OnRefreshWithAdClick);
}

void DailyTaskUIElements::Initialize(const ChoosenDailyTask& task, int index) {
    choosenDailyTask = task;
    taskIndex = index;
    taskImage->sprite = task.taskSprite;
    titleText->text = task.headLine;
    taskText->text = task.task;
    rewardText->text = std::to_string(task.coinsReward);
}

void DailyTaskUIElements::SetProgressOnUI(const PlayerDailyTask& playerDailyTask) {
    const int target = choosenDailyTask.target;
    progressText->text = std::to_string(playerDailyTask.progress) + " / " + std::to_string(target);
    SetTargetBar(playerDailyTask.progress, target);
    // Equality is enough because the manager caps progress at the target.
    isTaskCompleted = playerDailyTask.progress == target;
    isRewardColleceted = playerDailyTask.IsRewardClaim;
    SetButton();
}

void DailyTaskUIElements::SetTargetBar(int completedQuantity, int targerQuantity) {
    fillBar->fillAmount = static_cast<float>(completedQuantity) / static_cast<float>(targerQuantity);
}

// Exactly one of the four objects is active. An unfinished task offers an exchange, for gems when
// no video is ready; a finished one shows collect, then done once claimed.
void DailyTaskUIElements::SetButton() {
    const bool hasVideo = AdsControl::instance->CheckIsReadlyAds();
    collectButton->SetActive(isTaskCompleted && !isRewardColleceted);
    doneButton->SetActive(isTaskCompleted && isRewardColleceted);
    refreshWithAd->SetActive(!isTaskCompleted && hasVideo);
    refreshWithGems->SetActive(!isTaskCompleted && !hasVideo);
    gemsText->text = std::to_string(gemsQuantityForRefresh);
}

void DailyTaskUIElements::OnCollectClick() {
    DailyTaskManager::Instance->CollectReward(taskIndex);
    myCoins->Play();
    DailyTaskUIManger::instance->InitializeData();
}

void DailyTaskUIElements::OnRefreshWithGemsClick() {
    // Gems are spent before the exchange; when Spend fails, the message box opens and the task
    // stays.
    if (!Gems::Spend(gemsQuantityForRefresh)) {
        return DailyTaskUIManger::instance->dailyTaskPanel->iapMessageBox->ShowView();
    }
    // The refresh event carries no row, so the index must be stored before it is raised.
    DailyTaskManager::Instance->SetIndexForRefreshTask(taskIndex);
    EventManager::RaiseOnRefreshTask();
}

void DailyTaskUIElements::OnRefreshWithAdClick() {
    // Set before the advertisement starts, as the exchange is not raised here and will read this
    // index when it comes.
    DailyTaskManager::Instance->SetIndexForRefreshTask(taskIndex);
    UIManager::instance->initialUI->GenerateAdWithLoading(AdRewardType::REFRESH_TASK);
}
