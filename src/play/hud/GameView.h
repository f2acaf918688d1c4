#pragma once

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/draw/Sprite.h"
#include "framework/views/BaseView.h"
#include "play/shift/ShiftRules.h"

class Image;
class MoveWithCurveAdvance;
class ParticleEffect;
class SpecialConstraintAnimation;
class Text;

/// What an icon that flies to the target stands for.
enum class ServeFx { TIP, DISH, LIKE };

/// A shift's HUD: its target and progress, its limit, its special rule and its buttons.
class GameView final : public BaseView {
public:
    /// NO_BURN, NO_DUSTBIN, NO_CUSTOMER_LEFT.
    std::vector<Sprite> specialConstraintSprites;
    /// What each rule forbids, in the same order, written under its icon.
    std::vector<std::string> specialConstraintNames;
    /// TIME, CUSTOMERS.
    std::vector<Sprite> mainConstraintSprites;
    /// COINS, DISHES, LIKES.
    std::vector<Sprite> targetSprites;
    Ref<Image> specialConstraintImage;
    Ref<Image> mainConstraintImage;
    Ref<Image> targetImage;
    Ref<Image> targetFillImage;
    Ref<Text> mainConstraintText;
    Ref<Text> progressText;
    Ref<Text> specialConstraintText;
    /// Eases the bar and the flight of an icon.
    Curve curve;
    /// How a flying icon grows: a like by the second, the others by the first.
    Curve curveScale;
    Curve serveScaleCurve;
    /// An image with three effects as children: two for a tip, one for a like.
    Ref<Image> serveFxTemplate;
    Ref<SceneObject> constraintPart;
    /// A point beside the booster buttons, for tutorials.
    Ref<SceneObject> outerButtonPosition;
    Ref<ParticleEffect> progressbarIncreaseEffect;
    Ref<MoveWithCurveAdvance> closeBoardAnimation;
    Ref<SpecialConstraintAnimation> specialConstraintAnimation;

    void HandleGameSettings(LevelTarget target, SpecialConstraint specialConstraint, MainConstraint mainConstraint,
                            int valueToReach, int constraintValue);
    void OnProgress(int value);
    void HandleFillImage(int value);
    /// Where the bar comes to rest.
    float FinalFill() const { return finalFill; }
    /// The seconds or customers left.
    void OnConstrainUpdate(int value);
    /// Flies the target's icon from a point of the world to the HUD.
    void PerforServeFx(Vec2 currentPos, ServeFx type);

    void OnPause();
    void OnLolipopButtonClicked();
    void OnDazzlerButtonClicked();
    void ShowCloseBoard() { PlayCloseBoard(0); }
    void HideCloseBoard() { PlayCloseBoard(1); }

    void Describe(Fields& fields) override;

protected:
    void Validate() override;

private:
    float ShareOfTarget(int value) const;
    Routine FillBar(float to);
    Routine FlyToTarget(Ref<Image> icon, Vec2 from, Curve growth);
    void PlayCloseBoard(int clip);

    int targetValue = 0;
    float finalFill = 0;
    RoutineHandle filling;
};
