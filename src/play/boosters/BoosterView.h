#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "play/boosters/BoostManager.h"

class Animator;
class Image;
class ImageAnimation;
class Text;

/// The toggle of one level booster in the level popup.
class BoosterView final : public Component {
public:
    BoosterType boosterType = BoosterType::InstantCook;
    Ref<Text> boosterCounterText;
    Ref<SceneObject> boosterCounterVisual;
    Ref<SceneObject> addMoreBoosterIcon;
    Ref<SceneObject> tickMarkImage;
    Ref<Image> boosterBG;
    /// The lock.
    Ref<SceneObject> boosterImage;
    Sprite lockedBGSprite;
    Sprite unlockedBGSprite;
    /// Its parameter "Play" is set while the booster is picked; its object is off while the booster is locked.
    Ref<Animator> boosterAnimator;
    Ref<ImageAnimation> fireImage;
    bool isLocked = false;

    void Load();
    void OnBoosterClick();
    void Describe(Fields& fields) override;

private:
    bool CheckBoosterState(int levelIndex) const;
    void Select(bool isSelected);

    int noOfBooster = 0;
    bool isBoosterSelected = false;
};

/// The three toggles of the level popup.
class BoosterHandler final : public Component {
public:
    /// In the order of `BoosterType`.
    std::vector<Ref<BoosterView>> boosterViews;

    void LoadBoosters();
    void Describe(Fields& fields) override;
};
