/*
 * Writes a described player into the game's own stored data and restarts the game from it. Launch
 * starts a game first, because the stores are reached through the managers' instances. Progress is
 * stored before belongings, since the level decides the region whose packages must be at hand for
 * the upgrades. EnterShift adds a shift on top of a launch, while StartShift works on a game that
 * is already running.
 */
#include "driver/PreparedPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "driver/Checks.h"
#include "driver/DoneFlags.h"
#include "driver/Driver.h"
#include "economy/calendar/DailyRewardsManager.h"
#include "economy/upgrades/UpgradeData.h"
#include "engine/content/Resources.h"
#include "framework/profile/PlayerManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "framework/time/StoredTime.h"
#include "levels/LevelManager.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/LevelConfig.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/regions/NewWorld.h"
#include "levels/restaurants/RestaurantManager.h"

namespace {

using namespace Constants;

constexpr int CALENDAR_LEVEL = 5;

// Valid once the player's level is stored, as the offset comes from the level manager's present
// state. With an offset of 40, level 43 becomes 3.
int LevelNoInRegion(const PreparedPlayer& player) {
    return player.level - LevelManager::instance->GetLevelNumberToAdd();
}

void StoreProgress(const PreparedPlayer& player) {
    LevelManager& levels = *LevelManager::instance;
    const RegionDataObject& table = *levels.regionDataObject;
    if (player.level < 1 || player.level > table.LevelsBefore(table.numberOfRegions)) {
        throw DriverError(fmt::format("there is no level {}", player.level));
    }
    PlayerManager::instance->SetLevelNo(std::to_string(player.level));
    const int levelNo = LevelNoInRegion(player);
    // The level is passed as an index from 0, so the region's level 3 goes in as 2. With no shift
    // won there is nothing to report.
    if (player.shiftsWon > 0) PlayerManager::instance->OnLevelOver(levelNo - 1, player.shiftsWon, 0);
    const RestaurantConfigHolder& restaurants = RestaurantManager::instance->HolderOf(levels.GetCurrentRegionIndex());
    levels.CurrentRegionProgress().cr = restaurants.RestaurantOfLevel(levelNo);
    if (levelNo <= RegionProgress::LEVELS_PER_SEGMENT) return;
    const auto map = Resources::Shipped().Load<RegionLayerData>("Regions/" + restaurants.regionName);
    levels.SetTargetPoint(map->pathHolder->PointOfLevel(levelNo - 1).LocalPosition().x);
}

void StoreWhatWasSeen(const PreparedPlayer& player) {
    for (const DoneFlag& done : DoneFlags::All()) {
        // Pairs compare by level first and by shift second. For a player on level 5 with 1 shift
        // won, flags at (4, 3) and (5, 1) are past, but one at (5, 2) is not.
        const bool isPast = std::pair(done.level, done.shift) <= std::pair(player.level, player.shiftsWon);
        if (isPast || player.knowsEverything) DataManager::SetIntPrefData(done.key, 1);
    }
    if (player.knowsEverything) DataManager::SetStringPrefData(RATEUS_CLICKED, "true");
    // Level 5 itself is left out, so that the calendar can still come up there; from level 6 on it
    // counts as consumed just now.
    if (player.level > CALENDAR_LEVEL || player.knowsEverything) {
        StoredTime::WriteNow(DailyRewardsManager::LASTCONSUMEDDATE_DATA_PREFS);
        DataManager::SetIntPrefData(DailyRewardsManager::CURRENTDAY, 1);
    }
}

void UpgradeEverything(int upgradeLevel) {
    for (const RestaurantConfigHolder& region : RestaurantManager::instance->data->restaurantConfigsPerRegion) {
        for (const Ref<RestaurantConfig>& restaurant : region.configs) {
            const Ref<RestaurantUpgradesData> table = FindUpgrades(*restaurant);
            // A restaurant whose upgrade table is not found is passed over without an error, which
            // is why Launch sees to the region's packages first.
            if (!table) continue;
            for (const auto& item : table->upgradesData)
                PlayerManager::instance->SetItemUpgradeIndex(item->itemId, upgradeLevel);
        }
    }
}

void StoreBelongings(const PreparedPlayer& player) {
    PlayerManager& profile = *PlayerManager::instance;
    if (player.upgradeLevel > 0) UpgradeEverything(player.upgradeLevel);
    // Comes after the general upgrade so that single items override it, and applies even when the
    // general level is 0.
    for (const auto& [itemId, level] : player.upgrades) profile.SetItemUpgradeIndex(itemId, level);

    ConsumableData& owned = profile.playerData.consumableData.value();
    if (player.coins) owned.sc.at(0) = *player.coins;
    if (player.gems) owned.pc = *player.gems;
    if (player.modaks) owned.dazzlers = *player.modaks;
    if (player.levelBoosters) owned.instantCook = owned.priceDoubler = owned.burnProof = *player.levelBoosters;
    if (player.offers) owned.extra30Secs = owned.extra3Cust = owned.secondChance = *player.offers;
    if (player.lollipops) profile.SetLolipop(*player.lollipops);
    profile.SavePlayerData();
}

/// Packages that are on their way take this many frames to come from the build's own folder.
constexpr int PACKAGE_FRAMES = 10;

/// Only the packages of the region where a game starts are at hand, and with them the ids of their items.
bool HasItsRegionAtHand() {
    const RestaurantConfigHolder& region =
        RestaurantManager::instance->HolderOf(LevelManager::instance->GetCurrentRegionIndex());
    return std::ranges::all_of(region.configs, [](const Ref<RestaurantConfig>& each) { return IsAtHand(*each); });
}

}  // namespace

void PreparedPlayer::Launch(Driver& game) const {
    game.Start();
    game.Frames(PACKAGE_FRAMES);
    StoreProgress(*this);
    StoreWhatWasSeen(*this);
    // The game may have started in another region than the one just stored, and a restart brings
    // in the packages of the new one. Single upgrades are stored by their ids without a table, so
    // they do not ask for this.
    if (upgradeLevel > 0 && !HasItsRegionAtHand()) {
        game.Restart();
        game.Frames(PACKAGE_FRAMES);
    }
    StoreBelongings(*this);
    game.Restart();
    game.Frames(PACKAGE_FRAMES);
}

void PreparedPlayer::EnterShift(Driver& game, const ShiftChange& change) const {
    Launch(game);
    StartShift(game, LevelNoInRegion(*this), change);
}

int PreparedPlayer::ReachableRegions() {
    const RegionDataObject& table = *LevelManager::instance->regionDataObject;
    int regions = 1;
    // The holder at regions - 1 is the last region counted so far, and its map must lead on. If
    // the maps at 0 and 1 have a newWorld and the one at 2 has none, the result is 3.
    while (regions < table.numberOfRegions) {
        const std::string& name = RestaurantManager::instance->HolderOf(regions - 1).regionName;
        if (!Resources::Shipped().Load<RegionLayerData>("Regions/" + name)->newWorld) break;
        ++regions;
    }
    return regions;
}

int PreparedPlayer::ReachableLevels() {
    return LevelManager::instance->regionDataObject->LevelsBefore(ReachableRegions());
}

void PreparedPlayer::StartShift(Driver& game, int levelNo, const ShiftChange& change) {
    const Ref<LevelConfig> config = LevelManager::instance->GetCurrentLevelData(levelNo - 1);
    if (!config) throw DriverError(fmt::format("level {} has no file for its next shift", levelNo));
    // The change is made before LoadLevel, so that the shift starts with it.
    if (change) change(*config);
    LevelManager::instance->LoadLevel(levelNo - 1);
    game.WaitUntil([] { return !IsLoading(); });
}
