#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Animator;
class DailyRewardPanel;

/// While enabled, spins a day's card to the middle of the screen; then has the calendar show the prize.
class RewardCardRevealAnimation final : public Component {
public:
    Ref<SceneObject> me;
    /// Darkens the other cards.
    Ref<SceneObject> myBgPanel;
    Ref<SceneObject> tempParent;
    Ref<SceneObject> myParent;
    Ref<DailyRewardPanel> dailyRewardPanel;
    /// Draws the eye to today's card until it is claimed.
    Ref<Animator> beckoning;

    /// Reveals a second.
    float speed = 1;
    /// Degrees about the card's upright axis, and degrees in the plane of the screen.
    Vec2 startRotation{0};
    Vec2 endRotation{0};
    Vec2 startScale{1};
    Vec2 endScale{1};
    /// In the world.
    Vec2 startPos{0};
    Vec2 endPos{0};
    Curve rotationCurve;
    Curve scaleCurve;
    Curve positionCurve;

    void Beckon();

    // For authoring: these take the card as it stands.
    void GetCurrStartPos() { startPos = me->Position(); }
    void GetCurrStartRot() { startRotation = {0, me->LocalRotation()}; }
    void GetCurrStartScale() { startScale = me->LocalScale(); }
    void GetCurrEndPos() { endPos = me->Position(); }
    void GetCurrEndRot() { endRotation = {0, me->LocalRotation()}; }
    void GetCurrEndScale() { endScale = me->LocalScale(); }
    void AssignMe() { me = &Object(); }
    void AssignMyBG() { myBgPanel = &Object().Parent()->Child(Object().SiblingIndex() - 1); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void BringToFront(SceneObject& part) const;
    Routine Reveal();
    void Pose(float i);
};

/// Holds the path of a card, and does nothing with it.
class CardRewardAnimation final : public Component {
public:
    Ref<SceneObject> me;
    float speed = 1;
    Vec2 startPos{0};
    Vec2 endPos{0};

    void Describe(Fields& fields) override;
};
