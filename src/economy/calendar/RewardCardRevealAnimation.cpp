/*
 * Enabling the component starts the reveal: the backdrop and card are brought to the front, Reveal
 * drives Pose through the three curves, and at the end the calendar shows the prize. It then
 * disables itself, so that it can be enabled again.
 */
#include "economy/calendar/RewardCardRevealAnimation.h"

#include <cmath>

#include "economy/calendar/DailyRewardPanel.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(RewardCardRevealAnimation, CardRewardAnimation);

void RewardCardRevealAnimation::Describe(Fields& fields) {
    REQUIRED_FIELDS(me, myBgPanel, tempParent, myParent, dailyRewardPanel, beckoning);
    FIELDS(speed, startRotation, endRotation, startScale, endScale, startPos, endPos);
    FIELDS(rotationCurve, scaleCurve, positionCurve);
}

void RewardCardRevealAnimation::Beckon() { beckoning->Play("Today"); }

void RewardCardRevealAnimation::OnEnable() {
    myBgPanel->SetActive(true);
    // Each call puts its part last in myParent, so the card has to come second to lie over the
    // backdrop.
    BringToFront(*myBgPanel);
    BringToFront(*me);
    StartRoutine(Reveal());
}

void RewardCardRevealAnimation::BringToFront(SceneObject& part) const {
    part.SetParent(tempParent);
    part.SetParent(myParent);
}

Routine RewardCardRevealAnimation::Reveal() {
    co_await Progress(1 / speed, [this](float i) { Pose(i); });
    myBgPanel->SetActive(false);
    dailyRewardPanel->ShowReward();
    SetEnabled(false);
}

void RewardCardRevealAnimation::Pose(float i) {
    const Vec2 angles = Lerp(startRotation, endRotation, rotationCurve.Evaluate(i));
    // Narrows the width to suggest a turn in depth: 60 degrees gives 0.5, 90 gives 0, and 180
    // gives full width again without mirroring.
    const Vec2 foreshortening{std::abs(UnitVector(angles.x).x), 1};
    me->SetLocalRotation(angles.y);
    me->SetLocalScale(Lerp(startScale, endScale, scaleCurve.Evaluate(i)) * foreshortening);
    me->SetPosition(Lerp(startPos, endPos, positionCurve.Evaluate(i)));
}

void CardRewardAnimation::Describe(Fields& fields) { FIELDS(me, speed, startPos, endPos); }
