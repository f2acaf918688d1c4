#pragma once

#include "engine/draw/Sprite.h"
#include "framework/views/BaseView.h"
#include "play/shift/ShiftRules.h"

class GameOverPopUp_New;
class Image;
class Text;

/// Shows how far a lost shift got and which rule it broke. Every way out leads to the map.
class GameFailPopup final : public BaseView {
public:
    Ref<GameOverPopUp_New> gameOverPopup_new;
    Ref<Image> failPanelTargetImage;
    Ref<Image> failPanelTargetProgressFiller;
    Ref<Text> failPanelTargetScoreText;
    Ref<Image> failPanelSpecialConstraintImage;
    Ref<Image> specialConstaintTick;
    Sprite specialConstaintCrossTick;
    Ref<SceneObject> fillBarArea;
    /// Where the bar moves to make room for the broken rule.
    Vec2 barPositionBesideRule{-75, 0};

    void LoadPopup(MainConstraint);
    void LoadPopup(SpecialConstraint);
    void LoadData();
    void OnClose();
    void TryAgain() { OnClose(); }

    void Describe(Fields& fields) override;

private:
    void Open(bool showsRule);
};
