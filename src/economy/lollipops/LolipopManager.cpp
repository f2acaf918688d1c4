/*
 * Keeps the machine's state in the stored settings and works out from it what can be collected and
 * when. The state is a collect time, an amount, a capacity and two table indexes. A stored collect
 * time means that a load is awaited, and a cleared one that it is ready. CollectLoad writes the
 * time and MarkLoadReady clears it, so a load passes between the two states only through them.
 */
#include "economy/lollipops/LolipopManager.h"

#include <algorithm>
#include <cmath>

#include "economy/lollipops/LolipopButton.h"
#include "engine/content/Fields.h"
#include "framework/profile/PlayerManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "framework/time/StoredTime.h"
#include "levels/LevelManager.h"
#include "play/boosters/BoostManager.h"

REGISTER_COMPONENTS(LolipopData, LolipopManager);

using namespace Constants;

namespace {

// The last valid index is the bound: a table of 4 entries allows 0 to 3. Validate rules out empty
// tables, for which the upper bound would be -1.
int StoredIndex(const char* key, const std::vector<int>& table) {
    return DataManager::GetIntPrefDataWithin(key, 0, static_cast<int>(table.size()) - 1);
}

}  // namespace

void LolipopData::Describe(Fields& fields) {
    REQUIRED_FIELDS(StorageCapacity, UpgradeCost, totalNumberOfLolipopToCollect);
    FIELDS(timeToReloadHr, timeToRealodMin, timeToRealodSec);
}

void LolipopData::Validate() {
    // With 3 costs there must be 4 capacities, because buying at cost index i reads capacity i +
    // 1. The getters also call front() and back(), which need a table that is not empty.
    if (UpgradeCost.empty() || StorageCapacity.size() != UpgradeCost.size() + 1) {
        throw ContentError("needs at least one UpgradeCost, and one StorageCapacity more");
    }
}

void LolipopManager::Describe(Fields& fields) { REQUIRED_FIELDS(lolipopData, lolipopButton); }

void LolipopManager::Awake() {
    Instance = this;
    const bool isUnlocked = !BoostManager::instance->IsBoosterLocked(BoostManager::instance->lolipopLevel);
    // Set up only while no collect time key exists, so that a later start does not put a grown
    // storage back to level 0.
    if (isUnlocked && !DataManager::HasKey(LAST_LOLIPOP_COLLECT_TIME)) SetUp();
    lolipopButton->Object().SetActive(isUnlocked || LevelManager::instance->GetCurrentRegionIndex() > 0);
}

void LolipopManager::SetUp() {
    // Rewards may have brought lollipops before the machine opened.
    SetCurrentLolipopAmount(PlayerManager::instance->Lolipop());
    // The capacity comes from the constant and not from entry 0 of the table, which is what the
    // popup shows as the level's capacity.
    SetCurrentStorageAmount(FIRST_CAPACITY);
    SetCurrentStorageIndex(0);
    SetUpgradeCostIndex(0);
    MarkLoadReady();
}

int LolipopManager::GetCurrentLolipopAmount() const {
    // Rewards add lollipops whatever the storage holds, so only more than the largest storage is damage.
    return DataManager::GetIntPrefDataWithin(CURRENT_LOLIPOP_AMOUNT, 0, lolipopData->StorageCapacity.back());
}

int LolipopManager::GetCurrentStorageAmount() const {
    // Before set-up the capacity is 0, which lies outside the table's range and so needs its own
    // answer. CanLolipopAdd is then false.
    if (!DataManager::HasKey(CURRENT_STORAGE_AMOUNT)) return 0;
    const std::vector<int>& capacities = lolipopData->StorageCapacity;
    return DataManager::GetIntPrefDataWithin(CURRENT_STORAGE_AMOUNT, capacities.front(), capacities.back());
}

int LolipopManager::GetCurrentStorageIndex() const {
    return StoredIndex(CURRENT_STORAGE_INDEX, lolipopData->StorageCapacity);
}

int LolipopManager::GetUpgradeCostIndex() const { return StoredIndex(UPGRADE_COST_INDEX, lolipopData->UpgradeCost); }

void LolipopManager::SetCurrentLolipopAmount(int amount) { PlayerManager::instance->SetLolipop(amount); }

void LolipopManager::SetCurrentStorageAmount(int amount) {
    DataManager::SetIntPrefData(CURRENT_STORAGE_AMOUNT, amount);
    PlayerManager::instance->SetLolipopStorage(amount);
}

void LolipopManager::SetCurrentStorageIndex(int index) { DataManager::SetIntPrefData(CURRENT_STORAGE_INDEX, index); }

void LolipopManager::SetUpgradeCostIndex(int index) { DataManager::SetIntPrefData(UPGRADE_COST_INDEX, index); }

bool LolipopManager::IsStorageAtItsTop() const {
    return GetCurrentStorageIndex() + 1 == std::ssize(lolipopData->StorageCapacity);
}

std::string LolipopManager::GetLastCollectTime() const {
    return DataManager::GetStringPrefData(LAST_LOLIPOP_COLLECT_TIME);
}

std::chrono::duration<double> LolipopManager::GetTimeLastCollected() const {
    return std::chrono::duration<double>(StoredTime::SecondsSince(LAST_LOLIPOP_COLLECT_TIME));
}

float LolipopManager::GetTimeTorealodLolipop() const {
    const LolipopData& data = *lolipopData;
    // A wait of 1 hour, 30 minutes and 0 seconds gives 3600 + 1800 + 0 = 5400.
    return static_cast<float>(data.timeToReloadHr * 3600 + data.timeToRealodMin * 60 + data.timeToRealodSec);
}

float LolipopManager::SecondsUntilRefill() const {
    // For a wait of 5400 seconds and a load collected 600 seconds ago this gives 4800. It falls
    // below 0 once the wait has passed.
    return GetTimeTorealodLolipop() - static_cast<float>(std::abs(GetTimeLastCollected().count()));
}

// Elapsed time alone does not make a load ready: MarkLoadReady has to be called when the countdown
// ends.
bool LolipopManager::IsLoadReady() const { return !StoredTime::IsSet(LAST_LOLIPOP_COLLECT_TIME); }

void LolipopManager::MarkLoadReady() { StoredTime::Clear(LAST_LOLIPOP_COLLECT_TIME); }

int LolipopManager::GetNoOfLolipopCanBeAdded() const {
    // With room for 10, 7 held and a load of 5, this gives 3. Rewards can bring the amount to 12,
    // and the difference of -2 then becomes 0.
    return std::clamp(GetCurrentStorageAmount() - GetCurrentLolipopAmount(), 0, GetTotalNumberOfLolipopToCollect());
}

void LolipopManager::CollectLoad() {
    // A second call after a collect stops here, since the first has already stored a time.
    if (!IsLoadReady()) return;
    // The time first: the displays read it when the amount changes.
    StoredTime::WriteNow(LAST_LOLIPOP_COLLECT_TIME);
    SetCurrentLolipopAmount(GetCurrentLolipopAmount() + GetNoOfLolipopCanBeAdded());
}
