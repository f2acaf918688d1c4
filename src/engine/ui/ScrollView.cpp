/*
 * Moves a child behind a fixed window by drag, glide and wheel. The content's own position holds
 * the scroll state: `Scrolled` reads it back, and `ScrollTo`, through which all movement goes,
 * limits it to the range. In each `LateUpdate` a held pointer takes over through `FollowPointer`;
 * otherwise the remaining velocity and the wheel move the content.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/input/Input.h"

REGISTER_COMPONENTS(ScrollView);

namespace {

constexpr float DRAG_THRESHOLD_PIXELS = 12;
constexpr float DISTANCE_PER_NOTCH = 160;
/// The share of a flick's speed that is left after a second.
constexpr float GLIDE = 0.04f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    TapArea::Describe(fields);
    REQUIRED_FIELDS(content);
    FIELDS(vertical);
}

float ScrollView::NormalizedPosition() const { return Clamp01(ShareOf(Scrolled(), Range())); }

void ScrollView::SetNormalizedPosition(float position) {
    velocity = 0;
    ScrollTo(position * Range());
}

void ScrollView::CentreOn(const SceneObject& item) {
    velocity = 0;
    // The item's centre in the window's units; its offset from the window's centre is the distance
    // still to scroll.
    const Vec2 place = Object().LocalToWorld().Inverse()(item.WorldRect().Centre());
    ScrollTo(Scrolled() + Along(place - Object().LocalRect().Centre()));
}

void ScrollView::OnDisable() {
    // Switched on again, the view neither follows an old press nor glides on.
    isHeld = isDragged = false;
    velocity = 0;
}

void ScrollView::LateUpdate() {
    if (Input::PointerWentDown()) {
        const Ref<SceneObject> pressed = Input::PressedObject();
        isHeld = pressed && pressed->IsWithin(Object());
        isDragged = false;
    }
    isHeld &= Input::PointerIsHeld();
    if (isHeld) return FollowPointer();

    const bool isUnderPointer = Input::Wheel() != 0 && WorldRect().Contains(Input::PointerWorldPosition());
    ScrollTo(Scrolled() + velocity * Time::RealDelta() - (isUnderPointer ? Input::Wheel() * DISTANCE_PER_NOTCH : 0));
    // Raised to the frame's time, so the slowing does not hang on the frame rate: two half seconds
    // leave 0.2 * 0.2 = 0.04.
    velocity *= std::pow(GLIDE, Time::RealDelta());
}

void ScrollView::FollowPointer() {
    const float pointer = Along(Object().LocalToWorld().Inverse()(Input::PointerWorldPosition()));
    if (Input::PointerWentDown()) {
        // This sum stays fixed during a drag: grabbed at 100 with 50 scrolled it is 150, and a
        // pointer at 70 then asks for 80.
        grabbedAt = pointer + Scrolled();
        velocity = 0;
    }
    // Once a drag, it stays one until the next press, even if the pointer returns to its start.
    isDragged |= !Input::IsTap(DRAG_THRESHOLD_PIXELS);
    if (!isDragged) return;

    Input::CancelClick();
    const float before = Scrolled();
    ScrollTo(grabbedAt - pointer);
    // Taken from the distance really moved, so pushing against an end brings the speed down.
    // Averaging with the old value evens out single frames.
    if (Time::RealDelta() > 0) velocity = Lerp(velocity, (Scrolled() - before) / Time::RealDelta(), 0.5f);
}

float ScrollView::Scrolled() const {
    const Vec2 topLeft(0, 1);
    return Along(Object().LocalRect().At(topLeft) - content->LocalToParent()(content->LocalRect()).At(topLeft));
}

float ScrollView::Range() const {
    // Negative when the content is smaller than the window.
    const Vec2 excess = content->Size() * content->LocalScale() - Object().Size();
    return vertical ? excess.y : excess.x;
}

void ScrollView::ScrollTo(float distance) {
    // Content that fits is centred across, and hangs from the top.
    const float allowed = Range() > 0 ? std::clamp(distance, 0.f, Range()) : vertical ? 0 : Range() / 2;
    const float move = Scrolled() - allowed;
    // Content moves against the scroll: 30 further shifts it 30 left, or 30 up.
    content->SetLocalPosition(content->LocalPosition() + (vertical ? Vec2(0, -move) : Vec2(move, 0)));
}
