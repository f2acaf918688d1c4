#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "levels/map/popups/MapPopup.h"

class AnimateScaleWithCurve;
class Animator;
class BoosterHandler;
class Image;
class LevelConfig;
class RestaurantUpgradesData;
class Text;

/// The popup before a shift: its stars, goal and boosters, and the ways on to the kitchen and the upgrade shop.
class LevelPopUpView final : public MapPopup {
public:
    Ref<SceneObject> objectPanelPopUp;
    Ref<Text> levelNoText;

    std::vector<Ref<Image>> stars;
    Sprite emptyStarSprite;
    Sprite filledStarSprite;
    Ref<SceneObject> starBar;
    Ref<SceneObject> extraJobBar;
    Ref<SceneObject> key;

    Ref<SceneObject> targetPanelGO;
    Ref<Image> targetImage;
    Ref<Text> targetScoreText;
    Sprite coinsTargetSprite;
    Sprite dishTargetSprite;
    Sprite likeTargetSprite;
    Ref<SceneObject> constraintGO;
    Ref<Image> constraintImage;
    Sprite timeConstaintSprite;
    Sprite customerConstaintSprite;
    Ref<SceneObject> specialConstraintGO;
    Ref<Image> specialConstraintImage;
    Sprite noBurnSprite;
    Sprite noDustbinSprite;
    Sprite noCustomerLeftSprite;

    Ref<SceneObject> boosterPanelGo;
    Ref<BoosterHandler> boosterHandler;
    Ref<SceneObject> recommendedText;
    /// Over burn proof, double coins and instant cook.
    std::vector<Vec2> recommendedTextPositions;

    Ref<Animator> upgradeArrowAnimation;
    Ref<SceneObject> boosterTip;
    /// Scales the hint's bubble in with profile 0 and out with profile 1.
    Ref<AnimateScaleWithCurve> upgradePopUp;

    int levelIndex = 0;
    /// The shift to play.
    int subLevelIndex = 0;

    void SetData(int index, bool isExtraShift);
    void ShowView() override;
    void OnPlayButtonClicked();
    void OnUpgradeScreenClicked();
    /// Leaves for the upgrade shop at once.
    void UpgradeClicked();
    void OnClose() override;
    void ShowUpgradePopUp();
    void HideUpgradePopUp();
    /// A plainer entrance than that of its `PopUpInOutAnimation`: the body only grows, on game time.
    Routine AnimatePopUpShow(float time);

    // `LevelManager` sees to both when the level starts.
    void CheckForBoosterUsed() {}
    void HandleLevelProgressAndData() {}

    void Describe(Fields& fields) override;

private:
    void ShowStars();
    void ShowGoal(const LevelConfig& config);
    void ShowRecommendation(const LevelConfig& config);
    bool CanAffordAnUpgrade() const;
    void PlayClicked();
    void HidePopUp();
    void CloseClicked() { HideView(); }

    /// Those of the level's restaurant; empty when its package is not loaded.
    Ref<RestaurantUpgradesData> upgradesData;
    RoutineHandle hintDelay;
};
