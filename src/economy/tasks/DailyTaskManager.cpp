/*
 * Keeps the day's tasks in lists that run parallel by row: the drawn kinds and variants, their
 * resolved texts and targets, and the progress. Start leads through CheckDay to SetData, which
 * restores or draws the choice, resolves it against the table, and then restores or clears
 * progress. CollectReward pays by raising an event that this class itself listens to. Drawing,
 * exchanging, advancing and claiming each write the stored settings at once.
 */
#include "economy/tasks/DailyTaskManager.h"

#include <algorithm>

#include "economy/lives/EnergyManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/Utility.h"
#include "framework/profile/PlayerManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "framework/time/StoredTime.h"
#include "levels/LevelManager.h"

REGISTER_COMPONENTS(DailyTaskManager);

using namespace Constants;

namespace {

constexpr int FIRST_LEVEL_WITH_TASKS = 22;

}  // namespace

void DailyTaskManager::Describe(Fields& fields) { REQUIRED_FIELDS(dailyTaskData, taskLength); }

void DailyTaskManager::Validate() {
    // DrawUnchosenTask retries until it meets a kind not yet chosen, and during an exchange the
    // old kind still counts as chosen. With 12 kinds, 11 tasks leave one to find; 12 would loop
    // forever.
    if (taskLength < 1 || taskLength >= dailyTaskData->dailyTaskElements.Count()) {
        throw ContentError("taskLength must be at least 1 and leave a kind over for an exchange");
    }
}

void DailyTaskManager::OnEnable() {
    Listen(EventManager::onRewardClaim, AddItemToDataManager);
    Listen(EventManager::onRefreshTask, [this] { OnRefreshClick(); });
}

void DailyTaskManager::Start() {
    // Until CheckDay has run there are no progress records, so AddProgressToDailyTask ignores its
    // calls.
    if (IsOpen()) CheckDay();
}

void DailyTaskManager::CheckDay() {
    if (StoredTime::DaysSince(DAILY_TASK_LAST_COMPLETED_DAY) > 0) {
        ResetTask();
    } else {
        SetData();
    }
}

bool DailyTaskManager::IsOpen() {
    LevelManager& levels = *LevelManager::instance;
    // The level matters in the first region alone: region 0 opens at level 22, while region 1 is
    // open at any level.
    return levels.GetCurrentRegionIndex() > 0 || levels.GetLastLevelNo() >= FIRST_LEVEL_WITH_TASKS;
}

void DailyTaskManager::ResetTask() {
    DataManager::DeleteKey(GIFT_TAKEN);
    StoredTime::WriteNow(DAILY_TASK_LAST_COMPLETED_DAY);
    // Drops the stored choice. When ReadChoice finds none, SetData draws new tasks and starts
    // progress afresh without reading the old record.
    DataManager::SetStringPrefData(STORE_KEY_AND_SELECTED_INDEX, DataManager::NO_TEXT);
    taskProgress.clear();
    SetData();
}

void DailyTaskManager::SetData() {
    const bool hasChoice = ReadChoice();
    if (!hasChoice) SetDailyTaskKeyAndIndex();
    ResolveChoice();
    // A new choice skips the stored progress, since a kind drawn again would inherit its old
    // count. ResolveChoice comes first because ReadProgress walks the resolved tasks and needs
    // their targets.
    if (!hasChoice || !ReadProgress()) SetPlayerDailyTaskData();
}

bool DailyTaskManager::ReadChoice() {
    const std::string text = DataManager::GetStringPrefData(STORE_KEY_AND_SELECTED_INDEX);
    const auto stored = Utility::DeserializeObject<std::vector<StoredKeyAndTaskIndex>>(text);
    if (!stored || std::ssize(*stored) != taskLength) return false;
    storedKeyAndTaskIndices.clear();
    for (const auto& [kind, variant] : *stored) {
        const DailyTaskElement* element = dailyTaskData->dailyTaskElements.Find(kind);
        // The list is rebuilt entry by entry, so IsChosen sees those accepted so far and rejects a
        // kind stored twice. Returning false can leave the list half filled;
        // SetDailyTaskKeyAndIndex clears it before drawing.
        if (!element || IsChosen(kind) || variant < 0 || variant >= std::ssize(element->task)) return false;
        storedKeyAndTaskIndices.push_back({kind, variant});
    }
    return true;
}

bool DailyTaskManager::ReadProgress() {
    const std::string text = DataManager::GetStringPrefData(PLAYER_DAILY_TASK_DATA);
    const auto stored = Utility::DeserializeObject<PlayerDailyTaskData>(text);
    if (!stored) return false;
    playerDailyTaskData = {};
    // Walking the resolved tasks rather than the stored record keeps row order and drops kinds
    // that are no longer chosen; a kind without a record starts at 0.
    for (const auto& [kind, task] : choosenDailyTaskData.choosenDailyTask) {
        PlayerDailyTask& state = playerDailyTaskData.playerDailyTask[kind];
        if (const PlayerDailyTask* found = stored->playerDailyTask.Find(kind)) state = *found;
        // Progress must not pass the target, as the row on screen tests for equality. A stored 12
        // against a target of 10 becomes 10.
        state.progress = std::clamp(state.progress, 0, task.target);
    }
    return true;
}

void DailyTaskManager::SetDailyTaskKeyAndIndex() {
    storedKeyAndTaskIndices.clear();
    for (int row = 0; row < taskLength; ++row) storedKeyAndTaskIndices.push_back(DrawUnchosenTask());
    WriteChoice();
}

void DailyTaskManager::SetPlayerDailyTaskData() {
    playerDailyTaskData = {};
    for (const auto& [kind, variant] : storedKeyAndTaskIndices) playerDailyTaskData.playerDailyTask[kind] = {};
    WriteData();
}

bool DailyTaskManager::IsChosen(DailyTaskEnum kind) const {
    return std::ranges::count(storedKeyAndTaskIndices, kind, &StoredKeyAndTaskIndex::dailyTaskEnum) > 0;
}

StoredKeyAndTaskIndex DailyTaskManager::DrawUnchosenTask() const {
    while (true) {
        const auto& [kind, element] = Random::Shared().Pick(dailyTaskData->dailyTaskElements.entries);
        if (!IsChosen(kind)) return {kind, Random::Shared().Range(0, static_cast<int>(element.task.size()))};
    }
}

void DailyTaskManager::ResolveChoice() {
    choosenDailyTaskData = {};
    for (const auto& [kind, variant] : storedKeyAndTaskIndices) {
        const DailyTaskElement& element = dailyTaskData->dailyTaskElements.At(kind);
        choosenDailyTaskData.choosenDailyTask[kind] = {element.headLine, element.taskSprite, element.task[variant],
                                                       element.target[variant], element.coinsReward[variant]};
    }
}

void DailyTaskManager::WriteChoice() {
    DataManager::SetStringPrefData(STORE_KEY_AND_SELECTED_INDEX, Utility::SerializeObject(storedKeyAndTaskIndices));
}

void DailyTaskManager::WriteData() {
    DataManager::SetStringPrefData(PLAYER_DAILY_TASK_DATA, Utility::SerializeObject(playerDailyTaskData));
}

void DailyTaskManager::AddProgressToDailyTask(DailyTaskEnum item, int value) {
    PlayerDailyTask* state = playerDailyTaskData.playerDailyTask.Find(item);
    if (value <= 0 || !state) return;
    // Adds at most what is missing: 8 of 10 plus 5 gives 10, and a finished task gains 0.
    const int missing = choosenDailyTaskData.choosenDailyTask.At(item).target - state->progress;
    state->progress += std::min(value, missing);
    if (!state->IsRewardClaim && std::ranges::count(taskProgress, item) == 0) taskProgress.push_back(item);
    WriteData();
}

void DailyTaskManager::CollectReward(int index) {
    auto& [kind, state] = playerDailyTaskData.playerDailyTask.entries.at(index);
    const ChoosenDailyTask& task = choosenDailyTaskData.choosenDailyTask.At(kind);
    if (state.IsRewardClaim || state.progress < task.target) return;
    // Marked and stored before the payment is raised, so a repeated call for the row returns above
    // without paying.
    state.IsRewardClaim = true;
    WriteData();
    EventManager::RaiseOnRewardClaim(Items::COINS, task.coinsReward);
}

void DailyTaskManager::SetGiftItem() {
    DailyTaskReward& gift = selectedDailyTaskReward;
    // Copies the table entry, so the amount drawn next does not alter the table. A range of 5 to 8
    // yields 5, 6 or 7.
    gift = Random::Shared().Pick(dailyTaskData->dailyTaskRewards);
    if (gift.minRange != 0 || gift.maxRange != 0) gift.quentity = Random::Shared().Range(gift.minRange, gift.maxRange);
    onGiftDrawn.Raise(gift);
}

void DailyTaskManager::OnRefreshClick() {
    StoredKeyAndTaskIndex& row = storedKeyAndTaskIndices.at(changeIndex);
    // Needs the old kind, so it must precede the draw that overwrites the row.
    std::erase(taskProgress, row.dailyTaskEnum);
    row = DrawUnchosenTask();
    WriteChoice();
    ChangeDataToPlayerDailyTask(row.dailyTaskEnum);
    ResolveChoice();
    // Raised last, when choice, progress and resolved task agree on the new kind.
    onTaskExchanged.Raise();
}

void DailyTaskManager::ChangeDataToPlayerDailyTask(DailyTaskEnum dailyTaskEnum) {
    // Replaces key and record in place, which keeps the new kind at its row's position.
    playerDailyTaskData.playerDailyTask.entries.at(changeIndex) = {dailyTaskEnum, {}};
    WriteData();
}

void DailyTaskManager::AddItemToDataManager(Items item, int quantity) {
    PlayerManager& player = *PlayerManager::instance;
    switch (item) {
        case Items::COINS: return player.SetSecondaryCurrency(player.SecondaryCurrency() + quantity);
        case Items::GEMS: return player.SetPrimaryCurrency(player.PrimaryCurrency() + quantity);
        case Items::MODAK: return player.SetDazzlers(player.Dazzlers() + quantity);
        case Items::LOLIPOP: return player.SetLolipop(player.Lolipop() + quantity);
        case Items::INSTA_COOK_BOOSTER: return player.SetInstantCook(player.InstantCook() + quantity);
        case Items::NO_FOOD_BURN_BUSTER: return player.SetBurnProof(player.BurnProof() + quantity);
        case Items::DOUBLE_COINS: return player.SetPriceDoubler(player.PriceDoubler() + quantity);
        case Items::ADDMORE_TIME: return player.SetExtra30Seconds(player.Extra30Seconds() + quantity);
        case Items::ADDMORE_CUSTOMER: return player.SetExtra3Cust(player.Extra3Cust() + quantity);
        case Items::TIMER: return EnergyManager::Instance->InfiniteLife(static_cast<float>(quantity), 0);
    }
}
