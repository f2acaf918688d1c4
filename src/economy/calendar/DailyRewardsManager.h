#pragma once

#include "economy/Items.h"
#include "engine/outside/Calendar.h"
#include "engine/scene/Component.h"

class DailyRewardPanel;

/// Brings up the seven-day calendar when the map opens on a new day, and pays its prize.
class DailyRewardsManager final : public Component {
public:
    static inline Ref<DailyRewardsManager> instance;

    static constexpr char DAILY_REWARDS[] = "DailyReward";
    static constexpr char LASTCONSUMEDDATE_DATA_PREFS[] = " LASTCONSUMEDDATE_DATA_PREFS";
    /// The index of the day whose prize comes next.
    static constexpr char CURRENTDAY[] = "CurrentDay";

    Ref<SceneObject> parentTransform;
    Ref<DailyRewardPanel> dailyRewardPanel;
    bool isDailyRewardsLoaded = false;

    void LoadDailyRewardUI();
    /// Credits the prize and hands the map back to its checker.
    void UnloadDailyRewardUI();

    static void SaveConsumedDate();
    static LocalTime GetLastConsumedTime();

    /// A prize is kept in the stored settings from its claim until it is paid, so that quitting in between loses
    /// nothing.
    static void OwePrize(Items item, int quentity);
    static void PayOwedPrize();
    static void AddItemToDataManager(Items item, int quentity);

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    void BeginFirstStreak();
    void ContinueStreak();
};
