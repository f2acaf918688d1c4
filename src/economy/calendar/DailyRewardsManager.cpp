/*
 * Decides at the start whether the calendar comes up, and keeps what is stored about it: the date
 * of the last claim, the index of the next day and any prize still owed. Start pays a leftover
 * prize first, then begins a streak or continues one, depending on whether a date is stored. The
 * panel records a claim through the static methods, and UnloadDailyRewardUI pays it and removes
 * the panel.
 */
#include "economy/calendar/DailyRewardsManager.h"

#include "economy/calendar/DailyRewardData.h"
#include "economy/calendar/DailyRewardPanel.h"
#include "economy/tasks/DailyTaskManager.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Templates.h"
#include "framework/helpers/Utility.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "framework/settings/DataManager.h"
#include "framework/time/StoredTime.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"

REGISTER_COMPONENTS(DailyRewardsManager);

namespace {

constexpr int FIRST_LEVEL_WITH_CALENDAR = 5;
constexpr LocalTime NEVER_CLAIMED = std::chrono::local_days(std::chrono::year(2000) / 1 / 1);
constexpr char OWED_PRIZE[] = "DailyRewardOwed";

struct OwedPrize {
    Items item = Items::COINS;
    int quentity = 0;

    void Describe(Fields& fields) { REQUIRED_FIELDS(item, quentity); }
};

}  // namespace

void DailyRewardsManager::Describe(Fields& fields) { REQUIRED_FIELDS(parentTransform); }

void DailyRewardsManager::Start() {
    // Comes before the level checks, so a prize left owing is paid even if the calendar stays
    // closed.
    PayOwedPrize();

    const int lastLevelNo = LevelManager::instance->GetLastLevelNo();
    const bool isLaterRegion = LevelManager::instance->GetCurrentRegionIndex() > 0;
    if (!StoredTime::IsSet(LASTCONSUMEDDATE_DATA_PREFS)) {
        if (lastLevelNo == FIRST_LEVEL_WITH_CALENDAR || isLaterRegion) BeginFirstStreak();
    } else if (lastLevelNo > FIRST_LEVEL_WITH_CALENDAR || isLaterRegion) {
        ContinueStreak();
    }
}

void DailyRewardsManager::BeginFirstStreak() {
    // Any stored date sends the next start to ContinueStreak. This one is so old that the gap
    // exceeds one day, which keeps the index at 0 until the first claim.
    StoredTime::Write(LASTCONSUMEDDATE_DATA_PREFS, NEVER_CLAIMED);
    DataManager::SetIntPrefData(CURRENTDAY, 0);
    LoadDailyRewardUI();
}

void DailyRewardsManager::ContinueStreak() {
    const int difference = StoredTime::DaysSince(LASTCONSUMEDDATE_DATA_PREFS);
    const int day = DataManager::GetIntPrefData(CURRENTDAY);
    // A claim made yesterday with index 3 stored continues at 3. A gap of two days starts over at
    // 0, as does the 7 left by the last card. The panel reads the index while loading, so it is
    // corrected first.
    if (difference > 1 || day < 0 || day >= DailyRewardData::DAYS) DataManager::SetIntPrefData(CURRENTDAY, 0);
    if (difference > 0) LoadDailyRewardUI();
}

void DailyRewardsManager::LoadDailyRewardUI() {
    const auto calendar = Resources::Shipped().Load<DailyRewardPanel>("DailyReward/DailyRewardPanel");
    dailyRewardPanel = Instantiate(calendar, parentTransform);
    UIManager::instance->mainUI->dailyRewardPanel = dailyRewardPanel;
    dailyRewardPanel->LoadDailyRewards();
    isDailyRewardsLoaded = true;
}

void DailyRewardsManager::UnloadDailyRewardUI() {
    isDailyRewardsLoaded = false;
    // Has to precede the destruction, because the payment goes through the panel.
    dailyRewardPanel->SetItemAnimation();
    // First, so that its hold on the map has ended before a tutorial turns the scrolling off.
    dailyRewardPanel->Object().DestroyNow();
    LevelSelectionView::Current().CheckNewTutorial();
}

void DailyRewardsManager::SaveConsumedDate() { StoredTime::WriteNow(LASTCONSUMEDDATE_DATA_PREFS); }

LocalTime DailyRewardsManager::GetLastConsumedTime() {
    return StoredTime::IsSet(DAILY_REWARDS) ? StoredTime::Read(DAILY_REWARDS) : NEVER_CLAIMED;
}

void DailyRewardsManager::OwePrize(Items item, int quentity) {
    DataManager::SetStringPrefData(OWED_PRIZE, Utility::SerializeObject(OwedPrize{item, quentity}));
}

void DailyRewardsManager::PayOwedPrize() {
    const auto prize = Utility::DeserializeObject<OwedPrize>(DataManager::GetStringPrefData(OWED_PRIZE));
    if (!prize) return;
    // Deleted before crediting, so that one record is not paid twice when both the panel and a
    // later Start come here.
    DataManager::DeleteKey(OWED_PRIZE);
    AddItemToDataManager(prize->item, prize->quentity);
}

void DailyRewardsManager::AddItemToDataManager(Items item, int quentity) {
    DailyTaskManager::AddItemToDataManager(item, quentity);
}
