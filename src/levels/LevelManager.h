#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "levels/data/RegionDataObject.h"
#include "play/shift/GameResultData.h"

class LevelConfig;
struct RegionProgress;

/// Answers every question about levels, regions and progress, starts shifts and records their wins. A level index
/// counts from 0 within the current region.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> instance;

    Ref<GameResultData> gameResultData;
    Ref<RegionDataObject> regionDataObject;
    /// The stored region, as of the last `SetDataOnRegionIndex`.
    int currentRegionIndex = 0;
    /// The selected level.
    int levelIndex = 0;

    /// Rebuilds the region table from the profile.
    void LoadData() { regionDataObject->LoadRegionData(); }
    void SetDataOnRegionIndex();
    void SetCurrentRegionIndex() { currentRegionIndex = GetCurrentRegionIndex(); }

    /// Good until the next `LoadData`, like the two below.
    const std::vector<Region>& Regions() const { return regionDataObject->regionData.regions; }
    const Region& CurrentRegion() const { return Regions().at(GetCurrentRegionIndex()); }
    const LevelData& Level(int index) const { return CurrentRegion().levelsData.at(index); }
    RegionProgress& CurrentRegionProgress() const;

    int GetCurrentRegionIndex() const;
    /// The number of levels in all earlier regions.
    int GetLevelNumberToAdd() const { return regionDataObject->LevelsBefore(GetCurrentRegionIndex()); }
    /// The number, from 1, of the first level without a won shift; the region's last when there is none.
    int GetLastLevelNo() const;
    int GetCurrentLevelIndex() const { return levelIndex; }
    int GetSubLevelIndex(int index) const { return Level(index).subLevelIndex; }
    int GetSubLevelIndex() const { return GetSubLevelIndex(levelIndex); }
    int GetTicketIndex(int index) const { return Level(index).ticketOnIndex; }
    bool IsTicketCollected(int index) const { return Level(index).isTicketCollected(); }
    float GetTargetPoint() const;
    int GetRestaurantIndex(int index) const;

    /// The shift that `LoadLevel` started.
    Ref<LevelConfig> GetCurrentLevelData() const;
    /// The next shift of any level.
    Ref<LevelConfig> GetCurrentLevelData(int index) const;

    // Each of these saves the profile.
    void SetRegionIndex(int regionIndex);
    void SetTargetPoint(float targetPoint);
    void AddDataToRegionProgress();
    void SetRegionProgressData(int openSegment, int currentRestaurant);
    void OnLevelCompleted(bool isCompleted);

    /// Whether the level offers an extra shift; asking uses that shift up.
    bool GetIsExtraShift(int index);
    void ResetResultData();

    void LoadLevel(int index);
    /// Back to the map.
    void OnLevelOverPopOut();
    void LoadUpgradeScene(int index);
    void LoadUpgradeSceneWithRestaurantIndex(int restaurantIndex, int regionIndex);
    /// No advertisement stands between scenes.
    void ShowInterstitial() {}

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    void SelectRestaurantOf(int index) const;
    // Each marks the shift as begun, in the stored settings.
    void HandleNoLoseLevel() const;
    void HandleLevelEntryLog() const;

    LevelData currentLevel;
};
