/*
 * Fills a view with the rule's picture, two frames and a message, then waits for a press.
 * `OnSpecialConatraintFail` runs the whole sequence; the setters it calls each handle one part and
 * copy positions from the HUD or the kitchen once, without following them afterwards.
 */
#include "tutorials/shift/InGameTutorial.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "play/shift/GamePlayManager.h"

REGISTER_COMPONENTS(InGameTutorial);

namespace {
constexpr float RULE_SCALE = 1.2f;
}

void InGameTutorial::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(specialConstraint, highLightObject, highLightSpecialConatraint, messageBox, messageText);
}

void InGameTutorial::OnSpecialConatraintFail(const std::string& message, Action action, Vec2 pos, bool isHighLigh) {
    ShowView();
    SetSpecialConstaintImage();
    SetHighLightObject(Vec2(1), isHighLigh);
    SetHighLightSpecialConstraint();
    SetMessageBox(message, pos);
    WaitForTapAction(std::move(action));
}

void InGameTutorial::SetSpecialConstaintImage() {
    specialConstraint->sprite = RestaurantUI::Current().gameView->specialConstraintImage->sprite;
    specialConstraint->Object().SetLocalScale(RULE_SCALE);
    specialConstraint->Object().SetActive(true);
}

void InGameTutorial::SetHighLightObject(Vec2 scale, bool isHighLight) {
    // Until something has burnt there is nothing to frame.
    const Ref<SceneObject>& burnt = GamePlayManager::instance->currentFoodItemPos;
    // A frame left from an earlier showing has to be switched off too, so this is applied before
    // the early return.
    const bool isShown = isHighLight && burnt;
    highLightObject->SetActive(isShown);
    if (!isShown) return;
    highLightObject->SetPosition(burnt->Position());
    highLightObject->SetLocalScale(scale);
}

void InGameTutorial::SetHighLightSpecialConstraint() {
    highLightSpecialConatraint->SetPosition(RestaurantUI::Current().gameView->constraintPart->Position());
    highLightSpecialConatraint->SetLocalScale(1);
    highLightSpecialConatraint->SetActive(true);
}

// `pos` is a world position, unlike the overlay's messages, which look for a free place
// themselves.
void InGameTutorial::SetMessageBox(const std::string& msg, Vec2 pos) {
    messageText->text = msg;
    messageBox->SetPosition(pos);
    messageBox->SetActive(true);
}

Routine InGameTutorial::WaitForClickAction(Action a) {
    // A press in the current frame, such as one that led here, would otherwise close the view at
    // once.
    co_await NextFrame();
    co_await Until(Input::PointerWentDown);
    // Hiding comes first, so an action that shows this view again is not undone.
    HideView();
    if (a) a();
}
