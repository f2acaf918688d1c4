/*
 * Keeps what a step wants shown in `shown` and turns it into positions afresh on every `Arrange`,
 * so pointers, openings and tap buttons follow targets that move. The setters mostly just record;
 * `RefreshScreen` wipes the record, so it has to come before the setters of a new step. Each pass
 * collects the rectangles it has used in `keepClear`, and the message is placed last, around them.
 */
#include "tutorials/overlay/TutorialView.h"

#include "engine/content/Fields.h"
#include "engine/draw/Camera.h"
#include "engine/input/TapArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dimmer.h"
#include "engine/ui/Text.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/Placement.h"
#include "tutorials/overlay/TutorialOverlayView.h"

REGISTER_COMPONENTS(TutorialView, TutorialClickAction);

void TutorialView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(HighLightImage, clickableObject, doubleClickable, spotLight, highLightObject,
                    specialConstraintHighLight);
    FIELDS(lightMargin);
}

void TutorialView::RefreshScreen() {
    // `currentClickableobject` keeps its old value, which is harmless: without a spot neither
    // button gets a rectangle.
    shown = {};
    LetTapsThrough(false);
    overlay->HideAll();
    Arrange();
}

// `isReady` must be callable, for it is asked on each pass in which the spot has bounds.
void TutorialView::SetClickableObject(Target control, std::function<bool()> isReady) {
    shown.spot = std::move(control);
    shown.isSpotReady = std::move(isReady);
    currentClickableobject = clickableObject;
}

void TutorialView::SetDoubleclickableObject(Target control, std::function<bool()> isReady) {
    SetClickableObject(std::move(control), std::move(isReady));
    // Has to follow the call above, which picks the single-tap button.
    currentClickableobject = doubleClickable;
}

void TutorialView::SetArrowImage(Direction direction) {
    currentDirection = direction;
    shown.hasArrow = true;
}

void TutorialView::SetMessageBox(const std::string& msg) {
    overlay->ShowMessage(*overlay->messageBox, *overlay->messageText, msg);
}

void TutorialView::SetSpecialConstarintMessageBox(const std::string& msg) {
    overlay->ShowMessage(*overlay->specialConstraintMessageBox, *overlay->specialConstraintMessageText, msg);
}

void TutorialView::SetTapToContinue() { overlay->tapToContinue->SetActive(true); }

void TutorialView::LetTapsThrough(bool through) { GetComponent<TapArea>()->SetEnabled(!through); }

void TutorialView::SetSpecialConstraint() {
    Image& picture = *overlay->specialConstarintImage;
    picture.sprite = RestaurantUI::Current().gameView->specialConstraintImage->sprite;
    // Set once, at the upper right corner of the highlight, and not moved by `Arrange`. The
    // highlight must therefore be set before this call.
    picture.Object().SetLocalPosition(OnScreen(shown.highlight).value_or(Rect{}).max);
    picture.Object().SetActive(true);
}

// Scales a width given for the reference screen: on a screen half as wide again, 100 becomes 150.
float TutorialView::GetWidthWisePosition(float widthValue) {
    return Screen::Size().x * widthValue / Screen::REFERENCE_SIZE.x;
}

float TutorialView::GetHeightWisePosition(float heightValue) {
    return Screen::Size().y * heightValue / Screen::REFERENCE_SIZE.y;
}

// The order matters. `PlaceMessage` draws the message towards the first rectangle in the list, so
// the pointers at the spot go in ahead of the lights.
void TutorialView::Arrange() {
    keepClear.clear();
    ArrangeSpot();
    ArrangeLights();
    overlay->PlaceMessage(keepClear);
}

void TutorialView::ArrangeSpot() {
    const std::optional<Rect> spot = OnScreen(shown.spot);
    // A spot waits while it has no bounds or is not ready. A step without a spot never waits, so
    // its hand shows at once.
    const bool isWaiting = shown.spot && !(spot && shown.isSpotReady());
    // A tap anywhere within the chalk circle counts.
    std::optional<Rect> reach;
    if (spot && !isWaiting) reach = spot->Grown(overlay->chalkMargin);
    // Both buttons are laid every time, so the one not in use is switched off, as are both while
    // the spot waits.
    for (const Ref<Button>& button : {clickableObject, doubleClickable}) {
        Placement::Lay(button->Object(), button == currentClickableobject ? reach : std::nullopt);
    }

    // The pointers claim their room while they wait, so that the message need not make way when they appear.
    HandleChawkImage(spot, isWaiting);
    HandleHandImage(spot, isWaiting);
}

void TutorialView::HandleChawkImage(const std::optional<Rect>& spot, bool isWaiting) {
    if (spot && shown.hasChalk) keepClear.push_back(overlay->PlaceChalk(*spot));
    overlay->chawkImage->SetActive(shown.hasChalk && !isWaiting);
}

void TutorialView::HandleHandImage(const std::optional<Rect>& spot, bool isWaiting) {
    // The hand has a target of its own and needs no spot, but it still hides while a spot waits.
    const std::optional<Rect> handAt = OnScreen(shown.hand);
    if (spot && shown.hasArrow) keepClear.push_back(overlay->PlaceArrow(*spot, currentDirection));
    if (handAt) keepClear.push_back(overlay->PlaceHand(*handAt));
    overlay->arrowNotifiation->SetActive(shown.hasArrow && !isWaiting);
    overlay->handGesture->SetActive(handAt && !isWaiting);
}

void TutorialView::ArrangeLights() {
    // Openings ignore waiting: the spot is lit before it can be tapped. The grown rectangle goes
    // to `keepClear` as well, so the message stays out of the whole opening and not just off the
    // target.
    const auto light = [&](SceneObject& opening, const Target& target) {
        std::optional<Rect> rect = OnScreen(target);
        if (rect) rect = keepClear.emplace_back(rect->Grown(lightMargin));
        Placement::Lay(opening, rect);
    };
    light(*spotLight, shown.spot);
    light(*highLightObject, shown.highlight);
    light(*specialConstraintHighLight, shown.customer);
}

// Measures from the centre of the view. If 10 units of view fill 1000 pixels of canvas, a target 2
// units right of the centre lands at 200.
std::optional<Rect> TutorialView::OnScreen(const Target& target) const {
    const std::optional<Rect> bounds = target.Bounds();
    if (!bounds) return std::nullopt;
    const Rect view = Screen::View();
    const Vec2 pixelsPerUnit = Screen::CanvasSize() / view.Size();
    return Rect::Around((bounds->Centre() - view.Centre()) * pixelsPerUnit, bounds->Size() * pixelsPerUnit);
}

void TutorialClickAction::Describe(Fields& fields) {
    OPERATION(OnClickAction);
    OPERATION(OnDoubleclickAction);
}

void TutorialClickAction::OnClickAction() { TutorialManager::instance->OnClickActionPerformed(); }

void TutorialClickAction::OnDoubleclickAction() { TutorialManager::instance->OnDoubleClickPerformed(); }
