#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "levels/map/buttons/MapButton.h"

class ActiveMoveWithCurveObjectOnTimeInterval;
class KeyWorldLerp;
class ParticleEffect;
class RestaurantUpgradesData;
class SpriteRenderer;
class TapArea;
class Text;

/// One level on the map: a hand of cards, one for each shift still to be won, that opens the level's popup.
class LevelButtonNew final : public MapButton {
public:
    enum class LevelType { COMPLETED, CURRENT, LOCKED };

    Ref<TapArea> levelButtonBoxCollider2D;
    Ref<SceneObject> openLevel;
    Ref<SceneObject> lockLevel;
    /// Card k stands for shift k.
    std::vector<Ref<SpriteRenderer>> levelCardWithSubLevels;
    Sprite regullarLevelSprite;
    Sprite keyLevelSprite;
    Sprite completedLevelSprite;
    Sprite extraShiftLevelSprite;
    /// The card behind the front one is moved and turned by this much, and the one behind that the other way.
    float fanOffset = 0;
    float fanAngle = 0;
    /// Star k shows once shift k is won.
    std::vector<Ref<SceneObject>> stars;
    Ref<Text> levelNumberText;
    Ref<Text> lockedNumberText;
    Vec2 levelNumberTextAnchoredPosition{0};
    /// The seal on the locked face, and where it lies when shift k has the key.
    Ref<SceneObject> lockedKey;
    std::vector<Vec2> lockedKeyPositions;
    /// The marker and the glow of the next level to play.
    Ref<ActiveMoveWithCurveObjectOnTimeInterval> activeMoveWithCurveObjectOnTimeInterval;
    Ref<ParticleEffect> activeLevel;
    Ref<KeyWorldLerp> keyWorldLerp;

    LevelType currentType = LevelType::LOCKED;
    int levelIndex = 0;
    int ticketOnIndex = 0;
    /// Shifts won; all of them on a button that offers an extra shift.
    int subLevelIndex = 0;
    bool isExtraShift = false;
    /// The upgrades of its restaurant, once `LoadUpgradesData` has been asked for them.
    Ref<RestaurantUpgradesData> upgradesData;

    void SetLevelButtonData(int index, bool isLocked, bool offersExtraShift);
    void SetLevel(LevelType levelType);
    void SetLevelUI();
    void SetCurrentLevelAnimation(bool status);

    void OnLevelButtonClicked();
    /// The tap as the map's finders make it, which never leads to the no-job popup.
    void OnLevelButtonClicked(int index);
    /// Starts the upgrade or booster tutorial that belongs to this level, if there is one.
    void CheckNewTutorial() const;
    void LoadUpgradesData();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnTap() override { OnLevelButtonClicked(); }

private:
    void DealCards();
    Sprite CardFace(int shift) const;
    void ShowLevelPopUp(int index);
    void SaveScrollPoint() const;

    void EventManager_OnLoadingFinished();
    void AnimateLevelFade(int shift);
    void AnimateKeyAnimation();
};
