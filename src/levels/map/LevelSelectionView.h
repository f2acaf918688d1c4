#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Camera;
class KeyGate;
class LevelButtonNew;
class LockButton;
class ParallaxScrolling;
class PathHolder;
class RegionLayerData;
class RestaurantCompleteButton;
class RestaurantCompleteRewardData;

/// The level map: builds the current region from the stored progress, extends it as segments open, and finds levels.
class LevelSelectionView final : public Component {
public:
    /// Carries the map's `ParallaxScrolling`.
    Ref<Camera> mainCamera;
    Ref<LevelButtonNew> levelButtonTemplate;
    Ref<LockButton> lockTemplate;
    Ref<RestaurantCompleteButton> giftBoxTemplate;
    Ref<RestaurantCompleteRewardData> restaurantCompleteRewardData;

    Ref<RegionLayerData> regionLayerData;
    Ref<PathHolder> pathHolder;
    Ref<ParallaxScrolling> parallaxScrolling;
    /// One entry for each level of the region; empty until the level's segment is open.
    std::vector<Ref<LevelButtonNew>> levelButtons;
    /// At most one of these two stands on the map.
    Ref<LockButton> lButton;
    Ref<RestaurantCompleteButton> restaurantCompleteButton;
    /// The level whose popup was filled last.
    int levelIndex = 0;

    /// The map of the scene that is open.
    static LevelSelectionView& Current();

    /// Adds the segment that has just been opened in the stored progress.
    void SetLevelDataOnOpenClick();
    /// Opens the popup of the first level of the last open segment that lacks its key.
    void OnFindClick();
    /// Opens the nearest extra shift at or before the end of that level's segment.
    void OnJobFindClick(int tappedLevelIndex);
    void BringIntoView(int index);
    void OnRegionButton();
    /// May open the next level's popup, start a map tutorial or ask for a rating.
    void CheckNewTutorial();

    /// Whether the open segments end exactly where the current restaurant's levels do.
    bool IsGiftBox() const;
    /// The gift box or lock at the end of the open levels, if there is one.
    Ref<KeyGate> Gate() const;
    int GetSelectedLevelIndex() const { return levelIndex; }
    void SetSelectedLevelIndex(int index) { levelIndex = index; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void PlaceRegion();
    void ShowProgress(int firstNewLevel);
    void ShowOpenRestaurants();
    void PlaceLevelButton(int index);
    void PlaceGate();
    void OpenFoundLevel(int index);

    /// No level without a won shift has been placed yet.
    bool isNextLevel = true;
};
