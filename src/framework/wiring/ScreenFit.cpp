/*
 * Adapts the scene to the screen's shape: the camera's size follows from the aspect ratio, scenery
 * sticks to the edges of the resulting view, and interface elements turn their place into anchors.
 * SetupCamera and HandleCameraResolution write the same camera size, so the later call wins.
 */
#include "framework/wiring/ScreenFit.h"

#include "engine/content/Fields.h"
#include "engine/draw/Camera.h"
#include "engine/ui/LayoutGroup.h"

REGISTER_COMPONENTS(CameraSetting, StickToViewEdge, AnchorSetUpdate, HorizontalHandler);

namespace {

constexpr float HALF_LAYOUT_WIDTH = 9.6f;
constexpr float WIDE_SCREEN_SIZE = 5.3f;

float Aspect() { return Screen::Size().x / Screen::Size().y; }

}  // namespace

void CameraSetting::Describe(Fields& fields) {
    FIELDS(currentOrthoSize);
    OPERATION(SetupCamera);
    OPERATION(HandleCameraResolution);
    OPERATION_WITH(HandleBottomPoint, Ref<SceneObject>);
}

void CameraSetting::Awake() {
    instance = this;
    SetupCamera();
}

void CameraSetting::SetupCamera() {
    // At 4:3 the half height becomes 9.6 / 1.333 = 7.2, which shows 9.6 units to each side. Wider
    // screens keep the size the camera has.
    if (Aspect() < targetAspect) GetComponent<Camera>()->orthographicSize = HALF_LAYOUT_WIDTH / Aspect();
}

void CameraSetting::HandleCameraResolution() {
    // The cast cuts off the fraction, so each ratio from 2 up to but not including 3 counts, 2.17
    // for example.
    const bool isTwiceAsWide = static_cast<int>(Aspect()) == 2;
    GetComponent<Camera>()->orthographicSize =
        isTwiceAsWide ? WIDE_SCREEN_SIZE : currentOrthoSize * targetAspect / Aspect();
}

void CameraSetting::HandleBottomPoint(Ref<SceneObject> bottomPoint) {
    const Vec2 minPoint{bottomPoint->Position().x, Screen::View().min.y};
    bottomPoint->SetPosition(minPoint);
}

void StickToViewEdge::Describe(Fields& fields) { FIELDS(isTop, offset); }

void StickToViewEdge::LateUpdate() {
    const Rect view = Screen::View();
    Object().SetPosition({Object().Position().x, (isTop ? view.max.y : view.min.y) + offset});
}

void AnchorSetUpdate::LateUpdate() {
    SceneObject& element = Object();
    const Rect frame = element.Parent()->LocalRect();
    // A parent without an area would make the shares below divide by zero.
    if (frame.Size().x <= 0 || frame.Size().y <= 0) return;
    const Vec2 corner = element.LocalPosition() + element.LocalRect().min - frame.min;
    // In a parent 200 wide, an element 50 wide that starts 20 from the left gets anchors 0.1 and
    // 0.35. Size is read before the lines below clear sizeDelta, and the anchors alone then define
    // the rectangle.
    element.anchors = Anchors{corner / frame.Size(), (corner + element.Size()) / frame.Size()};
    element.offset = Vec2(0);
    element.sizeDelta = Vec2(0);
}

void HorizontalHandler::Start() { GetComponent<LayoutGroup>()->controlsChildSize = true; }
