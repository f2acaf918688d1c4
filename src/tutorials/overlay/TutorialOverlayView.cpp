#include "tutorials/overlay/TutorialOverlayView.h"

#include "engine/content/Fields.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorials/overlay/Placement.h"

REGISTER_COMPONENTS(TutorialOverlayView);

namespace {

/// The room that a newly placed message leaves around itself, so that a pulsing button does not nudge it.
constexpr float MESSAGE_GAP = 16;
/// The arrow's picture points down. By `Direction`.
constexpr float ARROW_ANGLES[] = {90, -90, 0, -180};

Rect WholeScreen() { return Rect::Around(Vec2(0), Screen::CanvasSize()); }

Rect RectInParent(const SceneObject& object) { return object.LocalToParent()(object.LocalRect()); }

}  // namespace

void TutorialOverlayView::Describe(Fields& fields) {
    REQUIRED_FIELDS(messageBox, messageText, specialConstraintMessageBox, specialConstraintMessageText);
    REQUIRED_FIELDS(specialConstarintImage, chawkImage, arrowNotifiation, handGesture, tapToContinue);
    FIELDS(messagePadding, chalkMargin);
}

void TutorialOverlayView::HideAll() {
    for (const auto& part :
         {messageBox, specialConstraintMessageBox, chawkImage, arrowNotifiation, handGesture, tapToContinue}) {
        part->SetActive(false);
    }
    specialConstarintImage->Object().SetActive(false);
    shownBox = nullptr;
}

void TutorialOverlayView::ShowMessage(SceneObject& box, Text& text, const std::string& message) {
    text.text = message;
    box.SetActive(true);
    box.SetSize({text.Measure().x + messagePadding, box.Size().y});
    shownBox = &box;
    isBoxPlaced = false;
}

void TutorialOverlayView::PlaceMessage(std::span<const Rect> keepClear) {
    if (!shownBox || (isBoxPlaced && Placement::IsClear(RectInParent(*shownBox), WholeScreen(), keepClear))) return;
    // Half way from the middle of the screen to the main thing shown.
    const Vec2 wish = keepClear.empty() ? Vec2(0) : keepClear.front().Centre() / 2.f;
    const Rect place = Placement::FindClear(shownBox->Size() + 2 * MESSAGE_GAP, wish, WholeScreen(), keepClear);
    shownBox->SetLocalPosition(place.Centre());
    isBoxPlaced = true;
}

Rect TutorialOverlayView::PlaceChalk(const Rect& spot) {
    chawkImage->SetLocalPosition(spot.Centre());
    chawkImage->SetSize(spot.Grown(chalkMargin).Size());
    return RectInParent(*chawkImage);
}

Rect TutorialOverlayView::PlaceHand(const Rect& subject) {
    // It comes from the lower right, and is mirrored where that would be off the screen.
    handGesture->SetLocalPosition(subject.Centre());
    handGesture->SetLocalScale(1);
    const Rect unmirrored = RectInParent(*handGesture);
    const Rect screen = WholeScreen();
    handGesture->SetLocalScale({unmirrored.max.x > screen.max.x ? -1 : 1, unmirrored.min.y < screen.min.y ? -1 : 1});
    return RectInParent(*handGesture);
}

Rect TutorialOverlayView::PlaceArrow(const Rect& spot, Direction side) {
    SceneObject& mount = *arrowNotifiation->Parent();
    mount.SetLocalPosition(spot.Centre() + VectorOf(side) * (spot.Size() + mount.Size() + chalkMargin) / 2.f);
    arrowNotifiation->SetLocalRotation(ARROW_ANGLES[static_cast<int>(side)]);
    return RectInParent(mount);
}
