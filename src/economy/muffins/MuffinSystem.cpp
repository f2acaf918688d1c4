/*
 * Stores when the muffins were last claimed and which level they have, and derives the remaining
 * wait from that. The level lives in the data asset while running; Initialize loads it from the
 * settings and UpgradeMuffins writes it back.
 */
#include "economy/muffins/MuffinSystem.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/settings/DataManager.h"
#include "framework/time/StoredTime.h"

REGISTER_COMPONENTS(MuffinDataObject, MuffinSystem);

using namespace std::chrono;

void MuffinDataObject::Describe(Fields& fields) {
    REQUIRED_FIELDS(muffinUpgrades, muffinUpgradeCosts);
    FIELDS(regenerationHours, upgradeIndex);
}

void MuffinDataObject::Validate() {
    // Extra costs are allowed, missing ones are not: the popup reads the cost of level + 1
    // whenever that level exists.
    if (muffinUpgrades.empty() || muffinUpgradeCosts.size() < muffinUpgrades.size()) {
        throw ContentError("needs at least one muffinUpgrades, and a muffinUpgradeCosts for each");
    }
    if (regenerationHours < 0) throw ContentError("regenerationHours cannot be negative");
}

float MuffinDataObject::FillShare() const {
    // One level would make the divisor 0. With 5 levels, level 2 gives 2 / 4 = 0.5.
    if (LevelCount() <= 1) return 1;
    return static_cast<float>(upgradeIndex) / static_cast<float>(LevelCount() - 1);
}

void MuffinSystem::Describe(Fields& fields) {
    REQUIRED_FIELDS(muffinDataObject);
    FIELDS(muffinTimePrefs, muffinUpgradeIndexPrefs);
}

void MuffinSystem::Initialize() {
    SetLevel(DataManager::GetIntPrefDataWithin(muffinUpgradeIndexPrefs, 0, muffinDataObject->LevelCount() - 1));
}

void MuffinSystem::SaveConsumedTime() { StoredTime::WriteNow(muffinTimePrefs); }

LocalTime MuffinSystem::GetLastConsumedTime() const {
    if (!StoredTime::IsSet(muffinTimePrefs)) return local_days(2000y / January / 1);
    // A claim after now comes of a clock set back, or of damage; it counts as made now, so the wait stays as long
    // as the table says and no longer.
    const LocalTime claimed = StoredTime::Read(muffinTimePrefs);
    const LocalTime now = StoredTime::Now();
    if (claimed <= now) return claimed;
    Log::Warning("The muffins were claimed after now, at {}; that counts as now", StoredTime::ToText(claimed));
    // Written back so that the wait runs from one fixed moment. Returning now alone would move the
    // claim along with the clock, and the wait would not shrink.
    StoredTime::Write(muffinTimePrefs, now);
    return now;
}

void MuffinSystem::UpgradeMuffins() {
    SetLevel(muffinDataObject->upgradeIndex + 1);
    // Stores the level after clamping, so a call at the top changes nothing. No gems are taken
    // here; the caller pays first.
    DataManager::SetIntPrefData(muffinUpgradeIndexPrefs, muffinDataObject->upgradeIndex);
}

double MuffinSystem::SecondsUntilReady(const MuffinDataObject& data) const {
    const LocalTime ready = GetLastConsumedTime() + hours(data.regenerationHours);
    // A claim at 10:00 with 3 hours to wait gives 1800 at 12:30, and -1800 at 13:30.
    return duration<double>(ready - StoredTime::Now()).count();
}

void MuffinSystem::SetLevel(int level) {
    muffinDataObject->upgradeIndex = std::clamp(level, 0, muffinDataObject->LevelCount() - 1);
}
