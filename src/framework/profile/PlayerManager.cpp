/*
 * Holds the player's profile in memory and writes the whole of it to the settings as one text when
 * it changes. Loading tries the stored profile, then a copy from an earlier start, then the
 * default, and brings the result within rules built from the game's content. The currency setters
 * share one path: change, save, then raise the event. The restaurant and level managers must exist
 * before loading, since the rules come from their tables.
 */
#include "framework/profile/PlayerManager.h"

#include "economy/lives/EnergyManager.h"
#include "economy/tasks/DailyTaskManager.h"
#include "engine/content/Fields.h"
#include "engine/content/Json.h"
#include "engine/core/Log.h"
#include "engine/outside/Outside.h"
#include "engine/outside/Settings.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/Utility.h"
#include "framework/profile/ProfileRules.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"
#include "levels/data/RegionDataObject.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "levels/restaurants/RestaurantManager.h"
#include "tutorials/TutorialManager.h"

REGISTER_COMPONENTS(PlayerManager);

namespace {

// Added to `PLAYER_DATA_PREFS` to form the key of the backup copy.
constexpr char LAST_GOOD[] = "_LAST_GOOD";

ProfileRules Rules() {
    std::vector<std::vector<int>> levelsPerRestaurant;
    for (const auto& region : RestaurantManager::instance->data->restaurantConfigsPerRegion) {
        levelsPerRestaurant.push_back(region.levelsPerRestaurant);
    }
    std::vector<int> keyShifts;
    // Flattens the levels of all regions into one list, with one entry a level in region order.
    for (const Region& region : LevelManager::instance->regionDataObject->defaultDataAsset.regions) {
        for (const LevelData& level : region.levelsData) keyShifts.push_back(level.ticketOnIndex);
    }
    return ProfileRules(std::move(levelsPerRestaurant), std::move(keyShifts));
}

std::optional<PlayerData> ParseProfile(const std::string& text) {
    std::optional<PlayerData> profile = Utility::DeserializeObject<PlayerData>(text);
    // Callers read `consumableData` without a check of their own, so a profile without it counts
    // as unreadable.
    return profile && profile->consumableData ? profile : std::nullopt;
}

/// A stored profile, field by field: one that does not read takes its default and is listed in `damaged`. Without the
/// player's counts it is no profile.
std::optional<PlayerData> ReadProfile(const std::string& text, std::vector<std::string>& damaged) {
    std::optional<PlayerData> profile = FromJsonKeepingWhatReads<PlayerData>(text, damaged);
    return profile && profile->consumableData ? profile : std::nullopt;
}

}  // namespace

void PlayerManager::Describe(Fields& fields) {
    FIELDS(PLAYER_DATA_PREFS);
    REQUIRED_FIELDS(defaultDataJSON);
    OPERATION(PrintData);
    OPERATION_WITH(SetLevelNo, std::string);
    OPERATION_WITH(SetCoins, std::string);
    OPERATION_WITH(SetGems, std::string);
}

// Loading and `SetLevelNo` unwrap the default profile with `value()`, and the coin setter needs a
// first element in `sc`; content that lacks either is refused here.
void PlayerManager::Validate() {
    const std::optional<PlayerData> profile = ParseProfile(defaultDataJSON);
    const bool hasCoins = profile && !profile->consumableData->sc.empty();
    if (!hasCoins) throw ContentError("defaultDataJSON is not a profile with coins");
}

void PlayerManager::LoadPlayerData() {
    const bool wasSound = ReadStoredProfile();
    HandleRegionData();
    SavePlayerData();
    // The copy is replaced only after a sound read, so a start with a damaged profile leaves the
    // previous copy as it was.
    if (wasSound) DataManager::SetStringPrefData(PLAYER_DATA_PREFS + LAST_GOOD, Utility::SerializeObject(playerData));
    LevelManager::instance->LoadData();
    LevelManager::instance->ResetResultData();
}

bool PlayerManager::ReadStoredProfile() {
    Settings& settings = *Outside::Get().settings;
    // A missing key and a stored `NO_TEXT` become the same value, and both count as no profile.
    const SettingValue stored = settings.Get(PLAYER_DATA_PREFS).value_or(DataManager::NO_TEXT);
    if (stored == SettingValue(DataManager::NO_TEXT)) {
        // Only a damaged settings file loses the profile while it keeps the copy of the last good start.
        std::optional<PlayerData> lastGood =
            ParseProfile(DataManager::GetStringPrefData(PLAYER_DATA_PREFS + LAST_GOOD));
        if (lastGood) Log::Warning("The stored profile is missing; the one of the last good start goes on");
        playerData = lastGood ? *lastGood : ParseProfile(defaultDataJSON).value();
        BringInside();
        return true;
    }

    std::vector<std::string> damaged;
    std::optional<PlayerData> profile = ReadProfile(DataManager::GetStringPrefData(PLAYER_DATA_PREFS), damaged);
    for (const std::string& place : damaged) Log::Warning("The stored profile is damaged at {}", place);
    // Has to be worked out before the fallbacks below, which may fill `profile` from another
    // source. A profile with one damaged field is still used, but does not count as readable.
    const bool wasReadable = profile && damaged.empty();
    if (!profile) profile = ParseProfile(DataManager::GetStringPrefData(PLAYER_DATA_PREFS + LAST_GOOD));
    if (!profile) profile = ParseProfile(defaultDataJSON);
    playerData = profile.value();
    // Called on its own line because inside the condition below, `&&` would skip the correction
    // for a profile that was not readable.
    const bool layOutside = BringInside();
    if (wasReadable && !layOutside) return true;

    // Comes before `LoadPlayerData` saves the repaired profile under this same key.
    DataManager::KeepDamaged(PLAYER_DATA_PREFS);
    return false;
}

bool PlayerManager::BringInside() {
    const bool wasOutsideTheTables = Rules().BringInside(playerData);
    const int firstStorage = ParseProfile(defaultDataJSON).value().consumableData->lolipopStorage;
    // The counts are corrected on the left of `||`, so that this happens even when the tables
    // already reported a change.
    return ProfileRules::BringCountsInside(Owned(), firstStorage) || wasOutsideTheTables;
}

void PlayerManager::SavePlayerData() {
    DataManager::SetStringPrefData(PLAYER_DATA_PREFS, Utility::SerializeObject(playerData));
}

void PlayerManager::HandleRegionData() {
    // A profile that already has region info keeps it; otherwise it is derived from the number of
    // stored levels.
    if (playerData.regionInfo) return;
    playerData.regionInfo = Rules().RegionInfoFromLevels(static_cast<int>(playerData.levelData.size()));
    SavePlayerData();
}

void PlayerManager::OnLevelOver(int levelIndex, int subLevelIndex, int score) {
    // Levels are stored in one row through all regions. If the number to add is 40, level index 2
    // becomes 42; a list of 40 entries then grows to 43, with 40 and 41 left at zero.
    const size_t overall = levelIndex + LevelManager::instance->GetLevelNumberToAdd();
    if (overall >= playerData.levelData.size()) {
        playerData.levelData.resize(overall + 1);
        playerData.levelData[overall].s = score;
    }
    playerData.levelData[overall].p = subLevelIndex;
    SavePlayerData();
}

void PlayerManager::Store(int& count, int value) {
    // `count` is a reference into `playerData`, so the assignment must come first for the save to
    // include it.
    count = value;
    SavePlayerData();
}

void PlayerManager::SetPrimaryCurrency(int gems) {
    Store(Owned().pc, gems);
    // Raised after the save, so listeners find the new count both in memory and in the settings.
    EventManager::RaiseOnPCChanged(gems);
}

void PlayerManager::SetSecondaryCurrency(int coins) {
    // `at` throws on an empty `sc` instead of writing outside it.
    Store(Owned().sc.at(0), coins);
    EventManager::RaiseOnSCChanged(coins);
}

void PlayerManager::SetLolipop(int count) {
    Store(Owned().lolipop, count);
    // The count also lives under a setting of its own, which has to change along with the profile.
    DataManager::SetIntPrefData(Constants::CURRENT_LOLIPOP_AMOUNT, count);
    EventManager::RaiseOnLilopopAmountChange();
}

void PlayerManager::SetDazzlers(int count) {
    Store(Owned().dazzlers, count);
    EventManager::RaiseOnDazzlersChanged(count);
}

std::string PlayerManager::PlayerID() const { return DataManager::GetStringPrefData(Constants::PLAYER_ID); }

void PlayerManager::SetPlayerID(const std::string& id) { DataManager::SetStringPrefData(Constants::PLAYER_ID, id); }

// Kept in its own setting, separate from the profile's member `v`.
float PlayerManager::Version() const { return DataManager::GetFloatPrefData(Constants::DATA_VERSION); }

void PlayerManager::SetVersion(float version) { DataManager::SetFloatPrefData(Constants::DATA_VERSION, version); }

void PlayerManager::PrintData() const { Log::Info("{}", Utility::SerializeObject(playerData)); }

void PlayerManager::SetCoins(const std::string& text) {
    // Text that yields no number counts as 0, and 0 or less leaves the coins unchanged.
    if (const int coins = Utility::NumberIn<int>(text).value_or(0); coins > 0) SetSecondaryCurrency(coins);
}

void PlayerManager::SetGems(const std::string& text) {
    if (const int gems = Utility::NumberIn<int>(text).value_or(0); gems > 0) SetPrimaryCurrency(gems);
}

void PlayerManager::SetLevelNo(const std::string& text) {
    const int levelNo = Utility::NumberIn<int>(text).value_or(0);
    // The range is checked before anything is deleted, so a mistyped level costs no progress.
    if (levelNo < 1 || levelNo > Rules().TotalLevels()) return Log::Warning("There is no level \"{}\"", text);

    // The stored settings go first; energy, tasks and profile are then set up anew, and saving
    // them earlier would lose them again.
    DataManager::DeleteAll();
    EnergyManager::Instance->Initialize();
    DailyTaskManager::Instance->ResetTask();
    playerData = ParseProfile(defaultDataJSON).value();
    Log::Info("{}", levelNo);
    // Choosing level 5 means that four levels are won, stored at indices 0 to 3.
    SetLevelProgress(levelNo - 1);
    LevelManager::instance->LoadData();
    LevelManager::instance->ResetResultData();
    TutorialManager::instance->SetProgressOfTurotrialsTo(levelNo - 1);
}

void PlayerManager::SetLevelProgress(int levelsWon) {
    playerData.levelData.assign(levelsWon, {.p = ProfileRules::SHIFTS_PER_LEVEL});
    playerData.regionInfo = Rules().RegionInfoAfterWinning(levelsWon);
    SavePlayerData();
    // Follows the new `regionInfo`, so that the level manager does not go on with the region from
    // before.
    LevelManager::instance->SetDataOnRegionIndex();
}
