/*
 * Animate stores the target point, places the message and starts one routine that flies the icon
 * out, shows the circle, waits and flies the icon back. Both flights go through Apply, which turns
 * a progress into position, scale and colours; the way back feeds it 1 down to 0. The game-over
 * popup hears of the broken rule once the icon is home.
 */
#include "play/hud/SpecialConstraintAnimation.h"

#include <glm/common.hpp>

#include "engine/content/Fields.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Text.h"
#include "play/hud/RestaurantUI.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/shift/GamePlayManager.h"

REGISTER_COMPONENTS(SpecialConstraintAnimation);

namespace {

// Keeps a margin of half the object's size: in a view from -10 to 10, an object 4 wide is held
// between -8 and 8.
void PlaceOnScreen(SceneObject& object, Vec2 wanted) {
    const Vec2 half = object.WorldRect().Size() / 2.f;
    object.SetPosition(glm::clamp(wanted, Screen::View().min + half, Screen::View().max - half));
}

}  // namespace

void SpecialConstraintAnimation::Describe(Fields& fields) {
    REQUIRED_FIELDS(blackBG, highlightCircle, constaintIcon, text);
    FIELDS(speed, waitTime, startScale, endScale, moveCurve, scaleCurve);
    FIELDS(bgAlphaAnimation, textAlphaAnimation, textOffset);
}

void SpecialConstraintAnimation::Animate(Vec2 pos, const std::string& textMessage) {
    endPos = pos;
    text->text = textMessage;
    PlaceOnScreen(text->Object(), pos + Vec2(0, textOffset));
    // A repeated call replaces the running animation, so two routines never move the icon against
    // each other.
    StopAllRoutines();
    StartRoutine(Play());
}

Routine SpecialConstraintAnimation::Play() {
    const auto flyOut = [this](float t) { Apply(t); };
    const auto flyBack = [this](float t) { Apply(1 - t); };

    ShowMessage(true);
    highlightCircle->SetActive(false);
    co_await Progress(speed, flyOut, Clock::REAL);

    // Taken from the icon rather than endPos, since a curve that does not end at 1 leaves the icon
    // elsewhere.
    highlightCircle->SetPosition(constaintIcon->Position());
    highlightCircle->SetActive(true);
    co_await RealSeconds(waitTime);
    highlightCircle->SetActive(false);

    co_await Progress(speed, flyBack, Clock::REAL);
    ShowMessage(false);
    const SpecialConstraint rule = GamePlayManager::instance->specialConstraint;
    RestaurantUI::Current().gameOverPopUp->OnSpeciaConstraintFailFailHandle(rule);
}

void SpecialConstraintAnimation::ShowMessage(bool shown) {
    text->Object().SetActive(shown);
    blackBG->Object().SetActive(shown);
}

void SpecialConstraintAnimation::Apply(float progress) {
    // Worked out afresh at each step, as the parent may move during the flight.
    const Vec2 startPos = constaintIcon->Parent()->LocalToWorld()(homePosition);
    constaintIcon->SetPosition(LerpUnclamped(startPos, endPos, moveCurve.Evaluate(progress)));
    constaintIcon->SetLocalScale(LerpUnclamped(startScale, endScale, scaleCurve.Evaluate(progress)));
    blackBG->color = bgAlphaAnimation.Evaluate(progress);
    text->color = textAlphaAnimation.Evaluate(progress);
}
