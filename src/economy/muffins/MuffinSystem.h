#pragma once

#include <string>
#include <vector>

#include "engine/outside/Calendar.h"
#include "engine/scene/Component.h"

/// The muffin tables: what a claim shows at each upgrade level, and what each level costs.
class MuffinDataObject final : public DataAsset {
public:
    /// The amount of a claim, level 0 first.
    std::vector<int> muffinUpgrades;
    /// In gems: entry i reaches level i, so entry 0 is never charged.
    std::vector<int> muffinUpgradeCosts;
    int regenerationHours = 3;
    /// Read from the stored settings when the muffins start.
    int upgradeIndex = 0;

    int LevelCount() const { return static_cast<int>(muffinUpgrades.size()); }
    bool HasNextLevel() const { return upgradeIndex + 1 <= LevelCount() - 1; }
    /// How full the level bar is: 0 at the first level, 1 at the top, and full when there is only one.
    float FillShare() const;

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
};

/// The stored state of the muffins: when the last one was claimed, and the upgrade level.
class MuffinSystem final : public Component {
public:
    static inline Ref<MuffinSystem> instance;

    Ref<MuffinDataObject> muffinDataObject;
    std::string muffinTimePrefs = "MUFFINS_CONSUMED_TIME_PREFS";
    std::string muffinUpgradeIndexPrefs = "MUFFINS_UPGRADE_INDEX_PREFS";

    /// A stored level beyond the table is kept aside, and the nearest level that exists is taken.
    void Initialize();
    void SaveConsumedTime();
    /// 1 January 2000 before the first claim, so that the first is ready at once. A claim stored after now is
    /// brought to now.
    LocalTime GetLastConsumedTime() const;
    void UpgradeMuffins();
    /// From now until the wait of that table ends; not above 0 once a claim is ready.
    double SecondsUntilReady(const MuffinDataObject& data) const;

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void Start() override { Initialize(); }

private:
    void SetLevel(int level);
};
