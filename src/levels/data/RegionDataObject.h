#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "levels/data/RegionData.h"

/// Owns the region table: rebuilds it from the stored progress, and picks the extra shifts.
class RegionDataObject final : public DataAsset {
public:
    static constexpr const char* PATH = "Region-Data";

    /// The table as authored, with no progress in it.
    RegionData defaultDataAsset;
    /// A second table, for authoring.
    RegionData dataStringDataAsset;
    int numberOfRegions = 0;
    std::vector<int> levelsPerRegion;
    std::string regionDataPrefsString = "REGIONS_DATA";
    /// The table with the player's progress.
    RegionData regionData;

    void LoadRegionData();
    void HandleExtraShift();
    void CheckAndSetExtraShift(int partIndex, int lastIndexOfThatPart, int regionIndex);
    void OnExtraShiftPlayed(int levelIndex, int regionIndex);
    /// The number of levels in all earlier regions.
    int LevelsBefore(int regionIndex) const;

    // Authoring aids. The two that print also put their text on the clipboard.
    void LoadDataFromDataString() { regionData = dataStringDataAsset; }
    void PrintData() const;
    void PrintLevelConfigData() const;
    void PreLoadRegions();
    void PreLoadlevelsData();
    void PreLoadSubLevels();
    void LoadLevelConfigs();
    void ResetSublevelIndexData();
    void SaveRegionData(std::vector<Region> regions);

    void Describe(Fields& fields) override;

private:
    /// Every level of the table, region after region.
    std::vector<LevelData*> AllLevels();
};
